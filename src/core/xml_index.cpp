#include "core/xml_index.h"

#include <map>
#include <utility>

#include "core/xml_tokenizer.h"

namespace quilvo {
namespace {

// The part of a name by which an end tag finds its start tag.
std::string_view StemOf(std::string_view name) {
    return name.substr(0, name.find_first_of("=["));
}

class IndexBuilder {
public:
    explicit IndexBuilder(std::string_view text) : text_(text) {
        elements_.reserve(text.size() / 64 + 8);
        elements_.push_back({.length = static_cast<int>(text.size())});
    }

    XmlIndex Build() && {
        ParseElem();
        LinkElements();
        if (text_.empty()) {
            error_ = "Empty document";
        } else if (elements_.size() == 1) {
            error_ = "No root element";
        } else if (elements_[1].nextSibling) {
            error_ = "Root element has sibling";
        }
        return {std::move(elements_), error_};
    }

private:
    struct XmlTagPos {
        int index;
        std::string_view name;
    };

    void ParseElem() {
        XmlTokenPos tokens{text_};
        for (XmlNode node = tokens.ParseNode(); node.kind != XmlNodeKind::None; node = tokens.ParseNode()) {
            if (node.kind == XmlNodeKind::Element) OnStartTag(node);
            if (node.kind == XmlNodeKind::EndTag) OnEndTag(node);
            if (node.kind == XmlNodeKind::Error && error_.IsEmpty()) error_ = node.ErrorText();
        }
        if (!open_.empty() && error_.IsEmpty()) {
            error_.Format("Element '%s' at offset %d not ended", InnermostName().GetString(), Innermost().start);
        }
    }

    void OnStartTag(const XmlNode& tag) {
        const int index = elements_.size();
        const int parent = open_.empty() ? 0 : open_.back().index;
        elements_.push_back({.start = tag.start, .length = tag.length, .tagLength = tag.length, .parent = parent});
        if (tag.isEmptyElement) return;
        open_.push_back({index, StartTagName(tag)});
        ++openCounts_[StemOf(open_.back().name)];
    }

    void OnEndTag(const XmlNode& tag) {
        const std::string_view name = XmlTokenPos{text_.substr(tag.start, tag.length)}.FindName();
        const std::string_view stem = StemOf(name);
        if (!openCounts_.contains(stem)) {
            if (!error_.IsEmpty()) return;
            error_.Format("No start tag for end tag '%s' at offset %d", CRefString{name}.GetString(), tag.start);
            return;
        }
        if (error_.IsEmpty() && StemOf(open_.back().name) != stem) {
            error_.Format("End tag '%s' at offset %d does not match start tag '%s' at offset %d",
                          CRefString{name}.GetString(), tag.start + 1, InnermostName().GetString(), Innermost().start);
        }
        while (StemOf(open_.back().name) != stem) CloseInnermost();
        Innermost().length = tag.End() - Innermost().start;
        CloseInnermost();
    }

    void CloseInnermost() {
        const auto count = openCounts_.find(StemOf(open_.back().name));
        if (--count->second == 0) openCounts_.erase(count);
        open_.pop_back();
    }

    // Only now is it known which elements were ended. Moving children up as each one turns out not to be would move
    // the same children again and again.
    void LinkElements() {
        for (XmlElemPos& element : elements_) {
            const XmlElemPos& parent = elements_[element.parent];
            if (parent.length == parent.tagLength) element.parent = parent.parent;
        }
        for (int index = elements_.size() - 1; index > 0; --index) {
            XmlElemPos& element = elements_[index];
            element.nextSibling = std::exchange(elements_[element.parent].firstChild, index);
        }
    }

    std::string_view StartTagName(const XmlNode& tag) const { return text_.substr(tag.start + 1, tag.nameLength); }
    XmlElemPos& Innermost() { return elements_[open_.back().index]; }
    CRefString InnermostName() const { return CRefString{open_.back().name}; }

    std::string_view text_;
    std::vector<XmlElemPos> elements_;
    std::vector<XmlTagPos> open_;
    // Spares a stray end tag the search through everything that is open.
    std::map<std::string_view, int> openCounts_;
    CRefString error_;
};

}  // namespace

XmlIndex BuildXmlIndex(std::string_view text) {
    return IndexBuilder{text}.Build();
}

}  // namespace quilvo
