// Writes the page's form and places, or the tests' facts, from the form's design:
//   write-form page <template> <page out> <places out>
//   write-form manifest <template> <manifest out>
//   write-form facts <facts out>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "view/form_design/form_writer.h"

namespace {

// Writes the text unchanged in binary mode. Closing before the check makes a failed flush show in
// the stream state, so a failed open, write or close is reported and gives false.
bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (file) return true;
    std::cerr << "write-form: cannot write " << path << "\n";
    return false;
}

// Picks the job from the first argument and the exact argument count. A wrong word or count prints
// the usage and returns 2; a read or write failure returns 1.
int Run(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "facts" && argc == 3) {
        return Write(argv[2], form_design::WindowFacts(form_design::Design)) ? 0 : 1;
    }
    if ((what == "page" && argc == 5) || (what == "manifest" && argc == 4)) {
        std::ifstream file(argv[2], std::ios::binary);
        const std::string pageTemplate{std::istreambuf_iterator<char>(file), {}};
        // The iterators read through the stream buffer and leave the stream's state alone, so this
        // check catches a template that could not be opened.
        if (!file) {
            std::cerr << "write-form: cannot read " << argv[2] << "\n";
            return 1;
        }
        if (what == "manifest") {
            return Write(argv[3], form_design::PageManifest(form_design::Design, pageTemplate)) ? 0
                                                                                                : 1;
        }
        // The places file is written only after the page is written; a failed page write skips it.
        return Write(argv[3], form_design::PageMarkup(form_design::Design, pageTemplate)) &&
                       Write(argv[4], form_design::PagePlaces(form_design::Design))
                   ? 0
                   : 1;
    }
    std::cerr << "usage: write-form page <template> <page out> <places out>\n"
                 "       write-form manifest <template> <manifest out>\n"
                 "       write-form facts <facts out>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A template error from any writer ends the run with its message and exit code 1.
    try {
        return Run(argc, argv);
    } catch (const form_design::TemplateError& error) {
        std::cerr << "write-form: " << error.What << "\n";
        return 1;
    }
}
