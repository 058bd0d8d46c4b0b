#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_line.h"
#include "cli/output_options.h"
#include "plan/credit_agreement.h"
#include "plan/early_settlement.h"

// `quillfen-report settle`: what it costs to settle a credit agreement early,
// in full or in part, as a statement in text.

// An option's text as typed, for the refusal that names it.
struct SettleArgumentTexts {
    std::string amount, instalments, instalment, rate, fee, balloon, start, first;
    std::string request, on, after, pay, keep, repaidEarlier;
};

struct SettleRequest {
    CreditAgreementInputs agreement;
    SettlementRequest settlement;
    std::string currency = "pound";
    SettleArgumentTexts texts;
    OutputOptions output{DocumentFormat::Text, std::nullopt};
};

using ParsedSettleCommand = std::variant<SettleRequest, HelpRequest, UsageError>;

// Reads the arguments after "settle".
ParsedSettleCommand ParseSettleCommand(std::span<const std::string_view> args);

// The statement, or the refusal of an input naming its option as typed.
std::variant<std::string, UsageError> BuildSettlementStatement(const SettleRequest& request);

std::string_view SettleCommandUsage();

// Reads the arguments, works the settlement out and writes it; returns the
// exit status: 0 done; 1 the output could not be written; 2 bad arguments
// (one line naming the argument; nothing written).
int RunSettleCommand(std::span<const std::string_view> args);
