#include "cli/pdf_output.h"

#include <cstdio>

#include <dlfcn.h>

#include "cli/pdf_module.h"

namespace {

// The PDF module, opened once, when the first PDF is asked for: found where
// the program's run path says (beside it in the build, in the library folder
// once installed). Null, with the reason written, when it cannot be opened.
PdfEntryPoint PdfModule() {
    static const PdfEntryPoint entry = []() -> PdfEntryPoint {
        void* module = dlopen(kPdfModuleName, RTLD_NOW | RTLD_LOCAL);
        void* symbol = module != nullptr ? dlsym(module, kPdfEntryPoint) : nullptr;
        if (symbol == nullptr) {
            const char* why = dlerror();
            std::fprintf(stderr, "quillfen-report: PDF output is not available: %s\n",
                         why != nullptr ? why : kPdfModuleName);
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
