// What a conversion did, for people (a table) and for programs (JSON).
#pragma once

#include <string>

#include "IVrn3Converter.h"

std::string ReportTable(const Vrn3ConvertReport& report);
std::string ReportTable(const Vrn3LineReport& report);

// The same as JSON text (two-space indent, a final newline).
std::string ReportJson(const Vrn3ConvertReport& report);
std::string ReportJson(const Vrn3LineReport& report);

// Writes a JSON report to path ("-": standard output); false after telling why.
bool WriteReport(const std::string& path, const std::string& json);
