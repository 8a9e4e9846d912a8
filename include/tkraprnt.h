#pragma once

/// Printing. A module that prints opens a PrintDialog and gives it a function that draws on a PrintJob:
///
///     auto* dialog = new tkraprnt::PrintDialog(owner, "Print Note", "PM Tackoras note", PU_ARBITRARY);
///     dialog->setDrawing([text, font](PrintJob& job) { job.setFont(font); job.printText(text); });
///     dialog->Print_OpenPrinter();
///
/// All state lives in the dialog, so the library has no start and no stop.

#include "printing/ui/print_dialog.h"
#include "printing/ui/print_job.h"
