#include "cli/output_options.h"

bool IsOutputOption(std::string_view option) {
    return option == "--format" || option == "--output" || option == "-o";
}

std::optional<UsageError> ApplyOutputOption(std::string_view option, std::string_view value,
                                            OutputOptions& output, bool textAllowed) {
    if (option == "--format") {
        const std::optional<DocumentFormat> format = DocumentFormatNamed(value);
        if (!format || (*format == DocumentFormat::Text && !textAllowed)) {
            return ArgumentError(option, value,
                                 textAllowed ? "is not a format (text, csv, html, pdf)"
                                             : "is not a format (html, pdf, csv)");
        }
        output.format = *format;
        return std::nullopt;
    }
    if (value.empty()) {
        return UsageError{std::string(option) + ": the file name is empty"};
    }
    output.path = std::string(value);
    return std::nullopt;
}

std::string_view OutputOptionsHelp() {
    return "  --format html|pdf|csv   what to write (html when absent); csv is the whole\n"
           "                          amortization schedule, one row per payment\n"
           "  -o, --output FILE       write to FILE instead of standard output\n"
           "  --                      ends the options\n";
}
