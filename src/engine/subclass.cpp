#include "engine/subclass.h"

#include "engine/api_hooks.h"

namespace quilvo {
namespace {

LONG GetProcedure(HWND window, bool unicode) {
    return unicode ? RealGetWindowLongW(window, GWL_WNDPROC) : RealGetWindowLongA(window, GWL_WNDPROC);
}

LONG SetProcedure(HWND window, LONG procedure, bool unicode) {
    return unicode ? RealSetWindowLongW(window, GWL_WNDPROC, procedure)
                   : RealSetWindowLongA(window, GWL_WNDPROC, procedure);
}

}  // namespace

Subclass::Subclass(HWND window)
    : window_(window), unicode_(IsWindowUnicode(window)), previous_(GetProcedure(window, unicode_)) {}

void Subclass::Install(WNDPROC procedure) {
    procedure_ = reinterpret_cast<LONG>(procedure);
    previous_ = Set(procedure_);
}

void Subclass::Remove() {
    Set(previous_);
}

bool Subclass::IsInFront() const {
    return GetProcedure(window_, unicode_) == procedure_;
}

void Subclass::InstallBehind(Subclass& front, WNDPROC procedure) {
    procedure_ = reinterpret_cast<LONG>(procedure);
    previous_ = front.ExchangePrevious(procedure_, unicode_);
}

bool Subclass::RemoveBehind(Subclass& front) const {
    if (front.Previous(unicode_) != procedure_) return false;
    front.ExchangePrevious(previous_, unicode_);
    return true;
}

LRESULT Subclass::CallPrevious(const Message& message) const {
    const auto call = unicode_ ? CallWindowProcW : CallWindowProcA;
    return call(reinterpret_cast<WNDPROC>(previous_), window_, message.id, message.wParam, message.lParam);
}

// Only user32 can make the translating handle for a procedure of the other character set, and only for the
// procedure that is in front. So the previous one is put there for a moment.
LONG Subclass::Previous(bool unicode) {
    if (unicode == unicode_) return previous_;
    const LONG front = Set(previous_);
    const LONG translated = GetProcedure(window_, unicode);
    Set(front);
    return translated;
}

LONG Subclass::ExchangePrevious(LONG procedure, bool unicode) {
    if (unicode == unicode_ && procedure) return std::exchange(previous_, procedure);
    const LONG front = Set(previous_);
    const LONG replaced = SetProcedure(window_, procedure, unicode);
    previous_ = Set(front);
    return replaced;
}

LONG Subclass::Set(LONG procedure) const {
    return SetProcedure(window_, procedure, unicode_);
}

LONG ExchangeProcedure(HWND window, LONG procedure) {
    return SetProcedure(window, procedure, IsWindowUnicode(window));
}

LRESULT CallDefaultProc(HWND window, const Message& message) {
    const auto call = IsWindowUnicode(window) ? DefWindowProcW : DefWindowProcA;
    return call(window, message.id, message.wParam, message.lParam);
}

}  // namespace quilvo
