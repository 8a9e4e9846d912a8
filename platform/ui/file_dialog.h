#pragma once

#include <QWidget>

#include <functional>

inline namespace platform {

enum class FileUse { Open, SaveAs };

/// Asks for a file name and returns at once; `chosen` gets the full path, unless the user cancels.
/// `initial` is a path, or a mask such as "*.TXT" with or without a folder before it.
/// It does not ask before an existing file is chosen: what that means is the caller's question.
void GuiFileDialog(QWidget* owner, FileUse use, const QString& title, const QString& initial,
                   std::function<void(const QString&)> chosen);

} // namespace platform
