// A small program the upgrade tests install in place of the main program:
// copies of it, each with a word appended, print that word when they run,
// so a test can tell which copy ended up under which name.
//
//   <copy of upgrade_stand_in> "\n#says " word "\n"
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main()
{
    std::ifstream self("/proc/self/exe", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(self)), std::istreambuf_iterator<char>());
    const std::string mark = "\n#says ";
    const size_t at = bytes.rfind(mark);
    if (at == std::string::npos)
        return 1;
    std::string word = bytes.substr(at + mark.size());
    while (!word.empty() && word.back() == '\n')
        word.pop_back();
    std::cout << word << '\n';
    return 0;
}
