/*
 * Turns the owner-draw elements under a control into item descriptions. ReadItemDescs starts one
 * pass over the children for each kind; a pass reads what all items share, then the kind's own
 * attributes, and for a group steps inside and repeats the passes there. All of this moves the
 * single position of the shared document, so the attributes of an element must be read before its
 * children are entered.
 */
#include "resources/item_desc_reader.h"

#include <utility>

namespace quilvo {
namespace {

UINT ReadTextFormat(const Attributes& in) {
    UINT vertical = DT_VCENTER;
    UINT horizontal = DT_LEFT;
    in.Choice<UINT>("vertAlign", vertical, {{"top", DT_TOP}, {"bottom", DT_BOTTOM}}, DT_VCENTER);
    in.Choice<UINT>("horizAlign", horizontal, {{"right", DT_RIGHT}, {"center", DT_CENTER}}, DT_LEFT);
    // "flase" is the format's own spelling, and the text stays on one line all the same.
    const bool ellipsis = in.Is("ellipsis", "true") || in.Is("singleLine", "flase");
    // Vertical and horizontal values combine by OR, so each starts from a single default that a
    // known word replaces. DrawText honours DT_VCENTER and DT_BOTTOM only together with
    // DT_SINGLELINE. Without an ellipsis DT_NOPREFIX is absent too, and an ampersand then marks a
    // mnemonic.
    return vertical | horizontal | DT_SINGLELINE | (ellipsis ? DT_NOPREFIX | DT_END_ELLIPSIS : 0);
}

void Read(const Attributes& in, UITextItemDesc& item) {
    in.Name("string", item.text);
    in.Name("font", item.font);
    in.Color("color", item.color);
    in.Flag("adjusthsb", item.adjustHsb);
    item.format = ReadTextFormat(in);
}

void Read(const Attributes& in, UIImageItemDesc& item) {
    in.Name("picFile", item.image);
    in.Choice("drawStyle", item.style,
              {{"stretchBlt", ImageStyle::Stretch},
               {"draw9grid", ImageStyle::NineGrid},
               {"fill9grid", ImageStyle::NineGridPart},
               {"bitStretchBlt", ImageStyle::ThreePart},
               {"transparentBlt", ImageStyle::Transparent}});
    in.Quad("border9grid", item.grid);
    in.Pair("partOffset", item.partOffsets);
    in.Flag("vertPaint", item.vertical);
    const auto number = [&](const char* name) { return ParseInteger(in.Text(name).View()); };
    item.sourceOrigin = {number("xSrc"), number("ySrc")};
    item.sourceSize = {number("srcWidth"), number("srcHeight")};
}

void Read(const Attributes& in, UILineItemDesc& item) {
    in.Choice("penStyle", item.penStyle,
              {{"dash", PS_DASH}, {"dot", PS_DOT}, {"dashdot", PS_DASHDOT}, {"dashdotdot", PS_DASHDOTDOT}}, PS_SOLID);
    in.Color("color", item.color);
    in.Integer("penWidth", item.penWidth);
    in.Flag("adjusthsb", item.adjustHsb);
}

void Read(const Attributes& in, UIRectItemDesc& item) {
    in.Choice("drawStyle", item.style,
              {{"horiz", RectStyle::HorizontalGradient}, {"vert", RectStyle::VerticalGradient}});
    in.Color("fillColor", item.fillColor);
    in.Color("borderColor", item.borderColor);
    in.Color("gradientBeginColor", item.gradientBeginColor);
    in.Color("gradientEndColor", item.gradientEndColor);
    in.Pair("round", item.round);
    in.Flag("adjusthsb", item.adjustHsb);
}

void Read(const Attributes& in, UIAnimateItemDesc& item) {
    in.Name("picFile", item.image);
    // UIAnimateItemDesc promises three positive numbers, hence Positive here and not Integer.
    in.Positive("frameCount", item.frameCount);
    in.Positive("beginFrame", item.beginFrame);
    in.Positive("delayTime", item.delayTime);
    in.Flag("cycle", item.cycle);
    in.Flag("enablePlay", item.play);
}

// A draw item may hold event items, and an event item only leaves, so no skin can make this descend further.
class ItemDescReader {
public:
    ItemDescReader(CXmlDocument& document, const Attributes& in) : document_(document), in_(in) {}

    // The order of the kinds is the order in which they are drawn.
    template <class... Kinds>
    UIItemDescList Collect() {
        // The fold runs left to right, one kind after the other, so document order survives only
        // within a kind: text, rectangle, text inside a draw item comes back as rectangle, text,
        // text.
        UIItemDescList items;
        (CollectKind<Kinds>(items), ...);
        return items;
    }

private:
    template <class Kind>
    void CollectKind(UIItemDescList& items) {
        const size_t before = items.size();
        while (document_.FindElem(Kind::kElement)) {
            // A new item for each element, so nothing carries over from the one before.
            Kind item;
            item.layout = in_.Layout();
            in_.Name("id", item.name);
            in_.Flag("visible", item.visible);
            ReadBody(item);
            items.emplace_back(std::move(item));
        }
        // A pass that found something leaves the document past earlier siblings, which the next
        // kind would miss without the rewind.
        if (items.size() != before) RewindChildren(document_);
    }

    // Overload resolution prefers the two plain overloads below, so groups never come here: their
    // "state" is not read and their mask stays UI_STATE_ALL.
    template <class Leaf>
    void ReadBody(Leaf& item) {
        item.stateMask = ParseStateMask(in_.Text("state").View());
        Read(in_, item);
    }

    void ReadBody(UIEventItemDesc& item) {
        // Must come before InsideElement, while the document still stands on the event item.
        in_.Name("cursor", item.cursor);
        const InsideElement inside{document_};
        item.children = Collect<UIRectItemDesc, UIImageItemDesc, UITextItemDesc, UILineItemDesc, UIAnimateItemDesc>();
    }

    void ReadBody(UIDrawItemDesc& item) {
        const InsideElement inside{document_};
        item.children = Collect<UIRectItemDesc, UIImageItemDesc, UIEventItemDesc, UILineItemDesc, UITextItemDesc,
                                UIAnimateItemDesc>();
    }

    CXmlDocument& document_;
    const Attributes& in_;
};

}  // namespace

unsigned ParseStateMask(std::string_view text) {
    static constexpr Attributes::Word<unsigned> kStates[] = {
        {"normal", UI_STATE_NORMAL},
        {"over", UI_STATE_OVER},
        {"down", UI_STATE_DOWN},
        {"checkednormal", UI_STATE_CHECKEDNORMAL},
        {"checkedover", UI_STATE_CHECKEDOVER},
        {"unchecknormal", UI_STATE_UNCHECKNORMAL},
        {"uncheckover", UI_STATE_UNCHECKOVER},
    };
    // "all" counts only as the entire text. UI_STATE_ALL is a bit of its own, not the union of the
    // others, so it needs its own test.
    if (text.empty() || text == "all") return UI_STATE_ALL;
    unsigned mask = 0;
    for (const auto& [word, bit] : kStates) {
        // "checkedover" gives 2 + 64 = 66, as it also contains "over". A text without any known
        // word gives 0.
        if (text.find(word) != std::string_view::npos) mask |= bit;
    }
    return mask;
}

UIItemDescList ReadItemDescs(CXmlDocument& document, const Attributes& in) {
    // Images lie beneath rectangles here, but above them inside a group.
    return ItemDescReader{document, in}
        .Collect<UIImageItemDesc, UIRectItemDesc, UILineItemDesc, UIAnimateItemDesc, UITextItemDesc, UIDrawItemDesc,
                 UIEventItemDesc>();
}

}  // namespace quilvo
