// The main of a fuzz target built without libFuzzer (any compiler): it runs
// the target once over each input named on its command line, a folder
// standing for every file under it, as libFuzzer runs a corpus, and prints
// how many it ran. It ends with status 1, having run nothing, when it is
// given no input, when a name leads to nothing it can read, or when the
// folders hold no file: a run that reached nothing is no pass.
//   fuzz_<target> FILE_OR_FOLDER...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// A target may set itself up with the command line, as libFuzzer lets it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// The files `name` stands for, in name order: itself, or every regular file
// under the folder. False, with the reason printed, when it leads to nothing
// readable.
bool CollectInputs(const fs::path& name, std::vector<fs::path>& inputs)
{
    std::error_code error;
    if (fs::is_regular_file(name, error)) {
        inputs.push_back(name);
        return true;
    }
    if (!fs::is_directory(name, error)) {
        std::fprintf(stderr, "%s: no file or folder to read\n", name.c_str());
        return false;
    }
    std::vector<fs::path> found;
    fs::recursive_directory_iterator it(name, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error))
            found.push_back(it->path());
    }
    if (error) {
        std::fprintf(stderr, "%s: cannot be listed: %s\n", name.c_str(), error.message().c_str());
        return false;
    }
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
    return true;
}

// The bytes of `file` in a buffer of exactly their size, so that a read past
// the end is caught by the address sanitizer as libFuzzer's own would be.
bool ReadInput(const fs::path& file, std::unique_ptr<uint8_t[]>& data, size_t& size)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        std::fprintf(stderr, "%s: cannot be read\n", file.c_str());
        return false;
    }
    size = bytes.size();
    data.reset(new uint8_t[size]);
    std::copy(bytes.begin(), bytes.end(), data.get());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 1;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!CollectInputs(argv[i], inputs))
            return 1;
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no input file under the names given\n");
        return 1;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path& file : inputs) {
        std::unique_ptr<uint8_t[]> data;
        size_t size = 0;
        if (!ReadInput(file, data, size))
            return 1;
        std::printf("Running: %s (%zu bytes)\n", file.c_str(), size);
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(data.get(), size);
    }
    std::printf("Ran %zu inputs\n", inputs.size());
    return 0;
}
