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

LONG ToLong(WNDPROC procedure) {
    return reinterpret_cast<LONG>(procedure);
}

bool IsUnicodeMessage(HWND window, const Message& message) {
    return message.text == TextSet::Any ? IsWindowUnicode(window) : message.text == TextSet::Unicode;
}

}  // namespace

// Only user32 can make the translating handle for a procedure of the other character set, and only for the
// procedure that is in front; so both are read while it is there, and never looked up later.
Subclass::Views Subclass::Views::OfFront(HWND window) {
    return {GetProcedure(window, false), GetProcedure(window, true)};
}

Subclass::Subclass(HWND window) : window_(window), unicode_(IsWindowUnicode(window)), behind_(Views::OfFront(window)) {}

void Subclass::Install(const WindowProcedure& procedure) {
    procedure_ = &procedure;
    unicode_ = IsWindowUnicode(window_);
    behind_ = Views::OfFront(window_);
    Set(Own());
}

void Subclass::Remove() {
    Set(next_ ? next_->Own() : behind_.In(unicode_));
    next_ = nullptr;
}

bool Subclass::IsInFront() const {
    return procedure_ && GetProcedure(window_, unicode_) == Own();
}

// The new link takes over the end of the group, so nothing in the window changes.
void Subclass::InstallBehind(Subclass& front, const WindowProcedure& procedure) {
    Subclass& last = front.Last();
    procedure_ = &procedure;
    unicode_ = last.unicode_;
    behind_ = last.behind_;
    next_ = nullptr;
    last.next_ = this;
}

bool Subclass::RemoveBehind(Subclass& front) {
    Subclass* before = &front;
    while (before->next_ && before->next_ != this) before = before->next_;
    if (before->next_ != this) return false;
    before->next_ = next_;
    next_ = nullptr;
    return true;
}

// A message goes on in the set it came in, even where the group has changed its set since: the procedure behind
// may have been replaced in the middle of the message.
LRESULT Subclass::CallPrevious(const Message& message) const {
    const bool unicode = message.text == TextSet::Any ? unicode_ : message.text == TextSet::Unicode;
    const LONG previous = next_ ? next_->Own(unicode) : behind_.In(unicode);
    const auto call = unicode ? CallWindowProcW : CallWindowProcA;
    return call(reinterpret_cast<WNDPROC>(previous), window_, message.id, message.wParam, message.lParam);
}

// The caller's procedure goes in front for a moment, so that user32 both hands back what it would have replaced and
// says which set the window then speaks. A group in front takes that set; one behind something that went round
// these functions leaves the front as it found it.
LONG Subclass::ExchangePrevious(LONG procedure, bool unicode) {
    const bool inFront = IsInFront();
    const LONG front = Set(behind_.In(unicode_));
    const LONG replaced = SetProcedure(window_, procedure, unicode);
    const bool speaks = inFront ? IsWindowUnicode(window_) : unicode_;
    const Views behind = Views::OfFront(window_);
    SetProcedure(window_, inFront ? Own(speaks) : front, speaks);
    for (Subclass* link = this; link; link = link->next_) {
        link->unicode_ = speaks;
        link->behind_ = behind;
    }
    return replaced;
}

LONG Subclass::Set(LONG procedure) const {
    return SetProcedure(window_, procedure, unicode_);
}

LONG Subclass::Own(bool unicode) const {
    return procedure_ ? ToLong(procedure_->In(unicode)) : 0;
}

LONG Subclass::Previous(bool unicode) const {
    return behind_.In(unicode);
}

Subclass& Subclass::Last() {
    return next_ ? next_->Last() : *this;
}

LONG ExchangeProcedure(HWND window, LONG procedure) {
    return SetProcedure(window, procedure, IsWindowUnicode(window));
}

LONG ExchangeProcedure(HWND window, const WindowProcedure& procedure) {
    const bool unicode = IsWindowUnicode(window);
    return SetProcedure(window, ToLong(procedure.In(unicode)), unicode);
}

LRESULT CallDefaultProc(HWND window, const Message& message) {
    const auto call = IsUnicodeMessage(window, message) ? DefWindowProcW : DefWindowProcA;
    return call(window, message.id, message.wParam, message.lParam);
}

LRESULT CallClassProc(HWND window, const Message& message) {
    const bool unicode = IsUnicodeMessage(window, message);
    const auto procedure =
        reinterpret_cast<WNDPROC>(unicode ? GetClassLongW(window, GCL_WNDPROC) : GetClassLongA(window, GCL_WNDPROC));
    if (!procedure) return CallDefaultProc(window, message);
    const auto call = unicode ? CallWindowProcW : CallWindowProcA;
    return call(procedure, window, message.id, message.wParam, message.lParam);
}

}  // namespace quilvo
