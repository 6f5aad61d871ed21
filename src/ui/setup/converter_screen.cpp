/*
 * Builds the converter window: a read-only notice, an embedded DirectoryPicker used only for its
 * drive box, directory list and path label, and CONVERT and Abort buttons. CONVERT makes the
 * picker's selected directory the session's game directory and passes it to ConvertGameDirectory.
 * It then shows one warning per step that did not convert, and one closing box. The window deletes
 * itself when closed.
 */
#include "ui/setup/converter_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamedata/old_format.h"
#include "ui/common/screen_look.h"
#include "ui/setup/directory_picker.h"

namespace kv::ui {

ConverterScreen::ConverterScreen(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ctx_(ctx) {
    setObjectName("ConverterScreen");
    setWindowTitle(tr("KORVANTH Converter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(460, 560);

    notice_ = new QPlainTextEdit(this);
    notice_->setReadOnly(true);
    notice_->setAccessibleName(tr("About the converter"));
    notice_->setPlainText(
        tr("KORVANTH \"CONVERTER\" UTILITY\n"
           "\n"
           "This utility converts KVGAME.DAT and KVCLSn.DAT\n"
           "from the old 0.10 beta format to the new, incompatible, 0.11 beta "
           "format\n"
           "Old files will be renamed as KVxxx.KVC\n"
           "\n"
           "- PLEASE USE CAREFUL -"));
    notice_->setFixedHeight(130);

    auto* prompt =
        new QLabel(tr("Select the directory where the game files to convert can be found"), this);
    prompt->setWordWrap(true);

    // The picker's lists and path label serve here as they are; its own
    // buttons belong to the slots and stay hidden.
    picker_ = new DirectoryPicker(ctx.session, ctx.dialogs, 0, this);
    // Turning the picker from a dialog into a plain child widget and lifting its fixed size lets
    // the layout stretch it. Passing slot 0 above makes its constructor open at the program
    // directory and keeps its accept from writing any slot.
    picker_->setWindowFlags(Qt::Widget);
    picker_->setMinimumSize(0, 0);
    picker_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    picker_->okButton()->hide();
    picker_->abortButton()->hide();
    picker_->createButton()->hide();
    // The picker keeps its colours; the converter's background shows through.
    picker_->setAutoFillBackground(false);
    // The list starts where the program was started from.
    std::error_code ec;
    // If the working directory cannot be read, the list stays where the picker's constructor
    // opened it: the program directory, or else the home directory.
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (!ec) {
        picker_->openDirectory(here);
    }

    ScreenLook::apply(*this, ctx, "ConverterScreen");

    convert_ = new QPushButton(tr("CONVERT"), this);
    abort_ = new QPushButton(tr("Abort"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(convert_);
    buttons->addWidget(abort_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice_);
    layout->addWidget(prompt);
    layout->addWidget(picker_, 1);
    layout->addLayout(buttons);

    connect(convert_, &QPushButton::clicked, this, &ConverterScreen::convert);
    connect(abort_, &QPushButton::clicked, this, &QDialog::close);

    // Near the top left corner of the frame, not centred.
    if (parent != nullptr) {
        const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
        // The parent's top left corner is mapped to screen coordinates, because move() on a
        // top-level dialog takes global positions.
        move(origin + QPoint(20, 20));
    } else {
        move(20, 20);
    }
}

QLabel* ConverterScreen::pathLabel() const {
    return picker_->pathLabel();
}

void ConverterScreen::convert() {
    Session& s = ctx_.session;
    // Both buttons are off while the conversion runs. The processEvents callback lets clicks
    // through, so an enabled button could start a second conversion or close the window mid-way.
    convert_->setEnabled(false);
    abort_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The chosen directory is stored in the session before converting, so it stays the game
    // directory even when every step fails.
    s.gameDirectory = picker_->selectedDirectory();
    // The conversion works on its own tables: a turn in play keeps its state.
    const std::vector<ConversionStep> steps =
        ConvertGameDirectory(s.gameDirectory, s.random, [] { QCoreApplication::processEvents(); });
    QApplication::restoreOverrideCursor();
    // Only steps whose outcome is not Converted produce a box; three files with one failure give
    // one warning, then "End of Conversion".
    for (const ConversionStep& step : steps) {
        if (step.outcome != ConversionStep::Outcome::Converted) {
            ctx_.dialogs.warning(QString::fromStdString(conversionMessage(step)));
        }
    }
    ctx_.dialogs.information(tr("End of Conversion"));
    convert_->setEnabled(true);
    abort_->setEnabled(true);
}

}  // namespace kv::ui
