#pragma once
// A scalable font rendered glyph by glyph on demand through FreeType into glyph pages: images of
// S x S pixels, white with the coverage in alpha, so the draw colour tints them. Faces are found
// by family name through fontconfig; a private font file from the data is installed for this
// process first, as the system would find it by its family name.
#include "Graphics/Font.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace Kestrum
{
class IFileSystem;
}

namespace Graphics
{

class TrueTypeFont : public Font
{
public:
    struct Options
    {
        std::string face = "Arial";
        std::string src; // base name of a private ".ttf" file in the data; may be empty
        int size = 12;   // points, at 96 pixels per inch
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeout = false;
        bool antialias = true;
    };

    // Null after a log line when no face at all can be opened.
    static std::unique_ptr<TrueTypeFont> Create(Kestrum::IFileSystem* fileSystem, const Options& options);
    ~TrueTypeFont() override;

    void GetGlyph(char32_t character, GlyphInfo& glyph) override;
    // A character the face has no glyph for would be drawn as the face's stand-in box.
    bool HasGlyph(char32_t character) override;
    int GetLineHeight() override { return lineHeight; }
    int GetAdvance(char32_t character, char32_t next) override;

    int GetPageSize() const { return pageSize; }
    size_t GetPageCount() const { return pages.size(); }
    // The page size for a font whose "M" measures width x height.
    static int ChoosePageSize(int width, int height);
    // The path of the face fontconfig chose.
    const std::string& GetFacePath() const { return facePath; }

private:
    TrueTypeFont() = default;
    // Renders the character into a cell of width x lineHeight; coverage 0..255 per pixel.
    void RenderCell(char32_t character, int width, std::vector<uint8_t>& cell);
    int MeasureAdvance(char32_t character);

    Options options;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string facePath;
    bool emboldenSynthetic = false;
    bool obliqueSynthetic = false;
    int ascent = 0;
    int lineHeight = 0;
    int pageSize = 128;
    std::vector<std::unique_ptr<Image>> pages;
    int cursorX = 0;
    int cursorY = 0;
    std::map<char32_t, GlyphInfo> glyphs;
};

} // namespace Graphics
