#include "cli/pdf_output.h"

#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include "cli/pdf_module.h"

namespace {

// Where the program itself is, without its file name; empty if unknown.
std::string ProgramFolder() {
    char path[4096];
    const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(size));
    return program.substr(0, program.rfind('/') + 1);
}

// The PDF module, opened once, when the first PDF is asked for: by its name,
// where the program's run path says, then beside the program (the build) and
// in the library folder beside its bin/ (installed). The run path alone does
// not do when dlopen is intercepted (as the sanitizers do): the search then
// uses the interceptor's run path, not the program's. Null, with the reason
// written, when it cannot be opened.
PdfEntryPoint PdfModule() {
    static const PdfEntryPoint entry = []() -> PdfEntryPoint {
        void* module = dlopen(kPdfModuleName, RTLD_NOW | RTLD_LOCAL);
        const std::string folder = ProgramFolder();
        if (module == nullptr && !folder.empty()) {
            for (const std::string& path :
                 {folder + kPdfModuleName,
                  folder + "../" + QUILLFEN_PDF_INSTALL_DIR + "/" + kPdfModuleName}) {
                module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
                if (module != nullptr) {
                    break;
                }
            }
        }
        void* symbol = module != nullptr ? dlsym(module, kPdfEntryPoint) : nullptr;
        if (symbol == nullptr) {
            const char* reason = dlerror();
            std::fprintf(stderr, "quillfen-report: PDF output is not available: %s\n",
                         reason != nullptr ? reason : kPdfModuleName);
            return nullptr;
        }
        return reinterpret_cast<PdfEntryPoint>(symbol);
    }();
    return entry;
}

} // namespace

std::string PdfOfReport(std::string_view html, std::string_view title) {
    const PdfEntryPoint make = PdfModule();
    std::string pdf;
    if (make == nullptr) {
        return pdf;
    }
    const auto take = [](void* context, const char* bytes, std::size_t size) {
        static_cast<std::string*>(context)->assign(bytes, size);
    };
    if (make(html.data(), html.size(), title.data(), title.size(), take, &pdf) != 0) {
        pdf.clear();
    }
    return pdf;
}
