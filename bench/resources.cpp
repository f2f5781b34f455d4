// Loading a resource file of 10,000 value resources, against expat alone parsing the same file in
// the same run. Prints the median of several rounds of each and their ratio (target: at most 2).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <expat.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Base/XMLParser.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Platform/PosixFileSystem.h"

namespace
{
constexpr int kResources = 10000;
constexpr int kRounds = 31;

std::string MakeDocument()
{
    std::ostringstream out;
    out << "<resources>\n";
    for (int i = 0; i < kResources; ++i)
    {
        out << "  ";
        switch (i % 5)
        {
        case 0:
            out << "<float name=\"tuning.speed_" << i << "\" value=\"" << i * 0.25 << "\"/>";
            break;
        case 1:
            out << "<int name=\"tuning.count_" << i << "\" value=\"" << i << "\"/>";
            break;
        case 2:
            out << "<string name=\"text.line_" << i << "\" value=\"Line number " << i << "\"/>";
            break;
        case 3:
            out << "<colorf name=\"color.tint_" << i << "\" r=\"0.5\" g=\"0.25\" b=\"1\" a=\"0.75\"/>";
            break;
        default:
            out << "<vector2f name=\"pos.spot_" << i << "\" x=\"" << i % 800 << "\" y=\"" << i % 600 << "\"/>";
            break;
        }
        out << "\n";
    }
    out << "</resources>\n";
    return out.str();
}

// Processor time of this thread: the machines these run on are shared, and wall time there
// mostly measures the neighbours.
double Now()
{
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

int main()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zembrala-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    const std::string root = pattern;
    const std::string path = root + "/values.xml";
    std::ofstream(path) << MakeDocument();

    Kestrum::PosixFileSystem fileSystem(root, root + "/user");
    fileSystem.Start();

    std::vector<double> expatTimes;
    std::vector<double> handlerTimes;
    std::vector<double> elementTimes;
    std::vector<double> loadTimes;
    size_t loaded = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        // Expat alone: read the file and parse it, with no handlers.
        double start = Now();
        const std::string bytes = ReadFile(path);
        XML_Parser parser = XML_ParserCreate(nullptr);
        const bool parsed = XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE) == XML_STATUS_OK;
        XML_ParserFree(parser);
        expatTimes.push_back(Now() - start);
        if (!parsed)
            return 1;

        // Expat handing every element to handlers that do nothing: the least any reader pays.
        start = Now();
        {
            const std::string again = ReadFile(path);
            XML_Parser handled = XML_ParserCreate(nullptr);
            XML_SetElementHandler(
                handled, [](void*, const char*, const char**) {}, [](void*, const char*) {});
            XML_SetCharacterDataHandler(handled, [](void*, const char*, int) {});
            XML_Parse(handled, again.data(), static_cast<int>(again.size()), XML_TRUE);
            XML_ParserFree(handled);
        }
        handlerTimes.push_back(Now() - start);

        // The element reader alone: the elements and their attributes, no resources.
        start = Now();
        {
            Kestrum::FileLocation location(Kestrum::PartitionData, "values", ".xml");
            auto stream = fileSystem.Open(location, Kestrum::AccessRead, Kestrum::OpenExisting);
            XMLParser elements;
            elements.EnableProgress();
            elements.Open(stream.get(), "values");
        }
        elementTimes.push_back(Now() - start);

        // The resource manager: open through the file system, parse, build every resource.
        ResourceManager manager;
        manager.SetFileSystem(&fileSystem);
        RegisterValueResourceFactories(manager);
        start = Now();
        manager.Load("values");
        loadTimes.push_back(Now() - start);
        loaded = manager.GetResourceCount();
    }
    std::filesystem::remove_all(root);
    if (loaded != kResources)
    {
        std::fprintf(stderr, "loaded %zu resources instead of %d\n", loaded, kResources);
        return 1;
    }

    const double expat = Median(expatTimes);
    const double load = Median(loadTimes);
    std::printf("resources_load_10000: %.3f ms\n", load);
    std::printf("expat_parse_same_file: %.3f ms\n", expat);
    std::printf("resources_load_ratio: %.2f x\n", load / expat);
    std::printf("expat_with_empty_handlers: %.3f ms\n", Median(handlerTimes));
    std::printf("xml_elements_same_file: %.3f ms\n", Median(elementTimes));
    return 0;
}
