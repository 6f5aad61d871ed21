#pragma once
// "KORVANTH Converter": brings the game file and the closed turns of one
// directory to the current layout, keeping each old file as .KVC.
#include <QDialog>

#include "ui/common/app_context.h"

class QPlainTextEdit;
class QLabel;
class QPushButton;

namespace kv::ui {

class DirectoryPicker;

class ConverterScreen : public QDialog {
    Q_OBJECT
  public:
    explicit ConverterScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Converts the selected directory: one box per file that was not
    // converted, then "End of Conversion".
    void convert();

    DirectoryPicker* picker() const { return picker_; }
    QLabel* pathLabel() const;
    QPlainTextEdit* notice() const { return notice_; }
    QPushButton* convertButton() const { return convert_; }
    QPushButton* abortButton() const { return abort_; }

  private:
    AppContext& ctx_;
    QPlainTextEdit* notice_ = nullptr;
    DirectoryPicker* picker_ = nullptr;
    QPushButton* convert_ = nullptr;
    QPushButton* abort_ = nullptr;
};

}  // namespace kv::ui
