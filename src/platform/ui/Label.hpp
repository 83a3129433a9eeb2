#pragma once
// A text label: rich text, word wrap with Japanese line breaking, alignment
// and overflow modes. The text is laid out in logical units and rasterised
// once per change into a texture at the output's pixel scale.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Drawable.hpp"
#include "platform/ui/LineBreaker.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/TextMesh.hpp"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalOverflow { Wrap, Overflow };
// Truncate shows only the lines that fit the rectangle's height whole.
enum class VerticalOverflow { Truncate, Overflow };

struct TextLayout {
    std::vector<StyledChar> chars;
    std::vector<LineSpan> lines;
    std::vector<float> lineTop;     // from the rectangle's top, downward
    std::vector<float> lineHeight;  // each line's height, spacing included
    std::vector<float> lineAscent;
    std::vector<float> lineX;  // left of each line from the rectangle's left
    std::vector<float> charX;  // pen position of each char from its line's left
    size_t visibleLines = 0;
    float blockTop = 0;  // top of the first line below the rectangle's top
    float contentWidth = 0, contentHeight = 0;
};

class Label : public Drawable {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

    float fontSize = 24;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    bool richText = true;
    float lineSpacing = 1;

    // Laid out for the current text, settings and rectangle.
    const TextLayout& layout() const;
    // How much of the text shows, in UTF-16 code units of the source text
    // (markup included up to the first hidden line): the whole length unless
    // lines are cut off by a truncating vertical overflow.
    int visibleCharacterCount() const;
    // Lines shown, and the size the text needs.
    size_t visibleLineCount() const { return layout().visibleLines; }
    Vec2 preferredSize() const;
    // End of the last shown character, in local space (for a caret).
    Vec2 endPosition() const;
    // A caret before the character at `source` (a code point of the text,
    // markup counted): the line it stands on, and the bottom of its left edge
    // in local space. Past the last character it stands at the end of the text.
    size_t caretLine(size_t source) const;
    Vec2 caretPosition(size_t source) const;
    // The caret place nearest a local point among the shown lines, as the
    // source position of the character after it (the text's length at its end).
    size_t caretSourceAt(Vec2 local) const;

    // The text as one quad per character, from the last forceMeshUpdate().
    TextInfo& textInfo() { return textInfo_; }
    const TextInfo& textInfo() const { return textInfo_; }
    // Builds the straight quads of the current text now.
    void forceMeshUpdate();
    // True when the text, a setting or the rectangle has changed since the
    // last build of the quads (and before the first).
    bool havePropertiesChanged() const;
    // Takes the edited quads: from now on, until the label changes, each
    // character is drawn on its own quad.
    void updateVertexData();

    void draw(DrawContext& ctx, const Affine& localToPixels) override;

private:
    struct Key {
        std::string text;
        float fontSize, lineSpacing, width, height;
        bool bold, richText;
        TextAnchor alignment;
        HorizontalOverflow h;
        VerticalOverflow v;
        Color color;
        bool operator==(const Key&) const = default;
    };
    Key currentKey() const;
    // The straight text as one texture, made again when the label changed.
    void rasterise(DrawContext& ctx, float ps, const TextLayout& L, Rect r);

    std::string text_;
    mutable std::shared_ptr<TextLayout> layout_;
    mutable Key layoutKey_{};
    std::shared_ptr<Texture> raster_;
    Key rasterKey_{};
    float rasterScale_ = 0;
    Rect rasterRect_{};
    TextInfo textInfo_;
    // Each character's straight cell in local space: what of the raster its quad shows.
    std::vector<Rect> charCells_;
    Key meshKey_{};
    bool meshBuilt_ = false;
    bool meshPushed_ = false;
};

}  // namespace platform
