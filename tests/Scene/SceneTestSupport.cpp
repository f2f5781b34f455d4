/*
 * Builds the block font's glyph atlas and runs the scene fixture's per-test setup. The BlockFont
 * constructor paints every entry of the glyph table into a single image strip, one cell per entry,
 * and records each character's cell index in cellOf. GetGlyph then turns a character into a
 * rectangle of that strip. SceneFixture registers the test and scene resource factories on the
 * shared ResourceManager in SetUp and destroys that manager in TearDown, so each test starts with
 * a new one. Load has to run before Instantiate can find a layout, and Step moves the mode forward
 * and lays the tree out again.
 */
#include "SceneTestSupport.h"

namespace SceneTest
{

namespace
{
// One character and its seven row strings of five characters each; a '1' is a lit pixel and any
// other character leaves that pixel as the atlas was created.
struct GlyphRows
{
    char32_t character;
    const char* rows[7];
};

// Table order sets the cell index, so entry i is drawn at x = i * kCellWidth. The '#' entry
// doubles as the box GetGlyph uses for unknown characters, so removing it makes cellOf.at throw
// for them.
const GlyphRows kGlyphs[] = {
    {U'A', {"01110", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {U'B', {"11110", "10001", "10001", "11110", "10001", "10001", "11110"}},
    {U'C', {"01110", "10001", "10000", "10000", "10000", "10001", "01110"}},
    {U'D', {"11110", "10001", "10001", "10001", "10001", "10001", "11110"}},
    {U'E', {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}},
    {U'F', {"11111", "10000", "10000", "11110", "10000", "10000", "10000"}},
    {U'G', {"01110", "10001", "10000", "10111", "10001", "10001", "01111"}},
    {U'H', {"10001", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {U'I', {"01110", "00100", "00100", "00100", "00100", "00100", "01110"}},
    {U'J', {"00111", "00010", "00010", "00010", "00010", "10010", "01100"}},
    {U'K', {"10001", "10010", "10100", "11000", "10100", "10010", "10001"}},
    {U'L', {"10000", "10000", "10000", "10000", "10000", "10000", "11111"}},
    {U'M', {"10001", "11011", "10101", "10101", "10001", "10001", "10001"}},
    {U'N', {"10001", "10001", "11001", "10101", "10011", "10001", "10001"}},
    {U'O', {"01110", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {U'P', {"11110", "10001", "10001", "11110", "10000", "10000", "10000"}},
    {U'Q', {"01110", "10001", "10001", "10001", "10101", "10010", "01101"}},
    {U'R', {"11110", "10001", "10001", "11110", "10100", "10010", "10001"}},
    {U'S', {"01111", "10000", "10000", "01110", "00001", "00001", "11110"}},
    {U'T', {"11111", "00100", "00100", "00100", "00100", "00100", "00100"}},
    {U'U', {"10001", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {U'V', {"10001", "10001", "10001", "10001", "10001", "01010", "00100"}},
    {U'W', {"10001", "10001", "10001", "10101", "10101", "10101", "01010"}},
    {U'X', {"10001", "10001", "01010", "00100", "01010", "10001", "10001"}},
    {U'Y', {"10001", "10001", "01010", "00100", "00100", "00100", "00100"}},
    {U'Z', {"11111", "00001", "00010", "00100", "01000", "10000", "11111"}},
    {U'0', {"01110", "10001", "10011", "10101", "11001", "10001", "01110"}},
    {U'1', {"00100", "01100", "00100", "00100", "00100", "00100", "01110"}},
    {U'2', {"01110", "10001", "00001", "00010", "00100", "01000", "11111"}},
    {U'3', {"11111", "00010", "00100", "00010", "00001", "10001", "01110"}},
    {U'4', {"00010", "00110", "01010", "10010", "11111", "00010", "00010"}},
    {U'5', {"11111", "10000", "11110", "00001", "00001", "10001", "01110"}},
    {U'6', {"00110", "01000", "10000", "11110", "10001", "10001", "01110"}},
    {U'7', {"11111", "00001", "00010", "00100", "01000", "01000", "01000"}},
    {U'8', {"01110", "10001", "10001", "01110", "10001", "10001", "01110"}},
    {U'9', {"01110", "10001", "10001", "01111", "00001", "00010", "01100"}},
    {U'.', {"00000", "00000", "00000", "00000", "00000", "01100", "01100"}},
    {U':', {"00000", "01100", "01100", "00000", "01100", "01100", "00000"}},
    {U'-', {"00000", "00000", "00000", "11111", "00000", "00000", "00000"}},
    {U'!', {"00100", "00100", "00100", "00100", "00100", "00000", "00100"}},
    {U'?', {"01110", "10001", "00001", "00010", "00100", "00000", "00100"}},
    {U',', {"00000", "00000", "00000", "00000", "01100", "00100", "01000"}},
    {U'#', {"11111", "11111", "11111", "11111", "11111", "11111", "11111"}},
};
// With kScale 2, each cell is 10 pixels wide and 14 high.
constexpr int kCellWidth = 5 * BlockFont::kScale;
constexpr int kCellHeight = 7 * BlockFont::kScale;
} // namespace

BlockFont::BlockFont()
{
    // The 43 entries give an atlas 430 pixels wide and one cell (14 pixels) high.
    const int count = static_cast<int>(std::size(kGlyphs));
    atlas = std::make_unique<Graphics::Image>(kCellWidth * count, kCellHeight);
    uint32_t* pixels = atlas->GetPixels();
    for (int cell = 0; cell < count; ++cell)
    {
        // If a character appeared twice, the later entry's index would replace the earlier one.
        cellOf[kGlyphs[cell].character] = cell;
        for (int row = 0; row < 7; ++row)
        {
            for (int column = 0; column < 5; ++column)
            {
                if (kGlyphs[cell].rows[row][column] != '1')
                {
                    continue;
                }
                // Each lit source pixel becomes a kScale x kScale block.
                for (int dy = 0; dy < kScale; ++dy)
                {
                    for (int dx = 0; dx < kScale; ++dx)
                    {
                        // Example: 'B' is cell 1, so row 0, column 0, dx 1 gives x = 10 + 0 + 1 =
                        // 11 and y = 0.
                        const int x = cell * kCellWidth + column * kScale + dx;
                        const int y = row * kScale + dy;
                        // Pixels are row-major, with the atlas width as the stride.
                        pixels[y * atlas->GetWidth() + x] = 0xFFFFFFFFu;
                    }
                }
            }
        }
    }
}

void BlockFont::GetGlyph(char32_t character, Graphics::GlyphInfo& glyph)
{
    // A space returns here with the glyph left zeroed: no image and zero size. Its width on the
    // line still comes from GetAdvance.
    glyph = {};
    if (character == U' ')
    {
        return;
    }
    // Only ASCII lower case is folded, by offset, so 'q' becomes 'Q'.
    if (character >= U'a' && character <= U'z')
    {
        character = character - U'a' + U'A';
    }
    auto found = cellOf.find(character);
    // Any character not in the table, including non-ASCII ones, falls back to the '#' cell.
    const int cell = found != cellOf.end() ? found->second : cellOf.at(U'#');
    glyph.image = atlas.get();
    // y is always 0 because the atlas is a single row of cells. For example, 'C' (cell 2) gives
    // the rectangle x 20, 10 x 14.
    glyph.x = cell * kCellWidth;
    glyph.y = 0;
    glyph.width = kCellWidth;
    glyph.height = kCellHeight;
}

void SceneFixture::SetUp()
{
    ResourceManager& resources = ResourceManager::Instance();
    // The tag names registered here are the element names the tests' XML uses.
    resources.RegisterFactory("testimage", std::make_unique<TestImageFactory>());
    resources.RegisterFactory("testlist", std::make_unique<TestListFactory>());
    resources.RegisterFactory("testfont", std::make_unique<TestFontFactory>());
    RegisterSceneResourceFactories(resources);
    RegisterSceneNodeTypes();
}

void SceneFixture::TearDown()
{
    // Destroying the singleton means the next test's Instance() starts with no resources or
    // factories left over.
    ResourceManager::DestroyInstance();
}

void SceneFixture::Load(const std::string& body, const std::string& fileName)
{
    // The manager receives fileName alongside the wrapped text; the default is "test".
    Kestrum::MemoryStream stream("<resources>\n" + body + "\n</resources>\n");
    ResourceManager::Instance().LoadFromStream(fileName, stream);
}

SceneNode* SceneFixture::Instantiate(const char* layoutName)
{
    // A missing layout is reported as a named test failure and null is returned, so the test does
    // not go on to dereference it.
    const SceneLayout* layout = Resource<SceneLayout>(layoutName);
    if (layout == nullptr)
    {
        ADD_FAILURE() << "no layout " << layoutName;
        return nullptr;
    }
    // The tree goes into the fixture's recording mode so its broadcasts are captured, and it is
    // laid out before returning so world rectangles are ready to check.
    SceneNode* root = InstantiateInMode(*layout, mode);
    Relayout(root);
    return root;
}

void SceneFixture::Step(SceneNode* root, float seconds)
{
    // The update runs first and the relayout after it, so rectangles read afterwards reflect
    // whatever the update changed.
    mode.Update(seconds);
    Relayout(root);
}

} // namespace SceneTest
