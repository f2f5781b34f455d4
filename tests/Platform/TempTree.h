/*
 * A scratch folder that lives as long as one object. The constructor makes a uniquely named folder
 * under the system temp directory, Write and Read address files by paths relative to it, and the
 * destructor deletes the whole tree. Copying is deleted, so only one object ever removes a given
 * folder.
 */
#pragma once
// A scratch folder for one test, removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempTree
{
public:
    TempTree()
    {
        // mkdtemp replaces the trailing XXXXXX in place, writing into pattern's own buffer, so
        // pattern holds the created folder's name afterwards. On failure the constructor throws
        // and no destructor runs.
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrala-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder");
        root = pattern;
    }
    ~TempTree()
    {
        std::error_code ignored;
        // The owner gets full rights on the root before removal, so a root left without them can
        // still be emptied. Errors go into an ignored error_code so the destructor never throws.
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::string& Root() const { return root; }
    // Joins with a single "/" and does no normalising, so "a/../b" is passed through as written.
    std::string Path(const std::string& relative) const { return root + "/" + relative; }

    // Writes a file below the root, making its folders.
    std::string Write(const std::string& relative, const std::string& contents) const
    {
        const std::filesystem::path path = Path(relative);
        std::filesystem::create_directories(path.parent_path());
        // Opening truncates any existing file. The returned string is the full path, usable
        // outside this object.
        std::ofstream out(path, std::ios::binary);
        out << contents;
        return path.string();
    }

    std::string Read(const std::string& relative) const
    {
        std::ifstream in(Path(relative), std::ios::binary);
        // A file that cannot be opened yields an empty string rather than an error.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string root;
};
