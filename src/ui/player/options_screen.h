/*
 * Declares the Options screen, a MainScreen whose boxes, mail button, language choice and look
 * choices are built in its constructor and exposed through getters. Its settings are written when
 * the screen closes.
 */
#pragma once
// The four options, set at once by their check boxes, and the way closed
// turns are mailed ("Mail Settings...").
#include "ui/common/main_screen.h"
#include "ui/player/look_options.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kv::ui {

class OptionsScreen : public MainScreen {
    Q_OBJECT
  public:
    // Shown on every click of the enhanced graphics box, whichever way it was set.
    static constexpr const char* kEnhancedGraphicsNote =
        "Your choice will have full effect on the windows next time you start KORVANTH";

    explicit OptionsScreen(AppContext& ctx, QWidget* parent = nullptr);

    QCheckBox* territoryTooltipBox() const { return tooltip_; }
    QCheckBox* enhancedGraphicsBox() const { return graphics_; }
    QCheckBox* musicBox() const { return music_; }
    QCheckBox* soundBox() const { return sound_; }
    QPushButton* mailSettingsButton() const { return mailSettings_; }
    const LookChoices& lookChoices() const { return look_; }
    QComboBox* languageChoice() const { return language_; }

  protected:
    void closeIconClicked() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Opens the screen named by the button text, then closes this one.
    void navigate(const QString& text);

    QCheckBox* tooltip_ = nullptr;
    QCheckBox* graphics_ = nullptr;
    QCheckBox* music_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QPushButton* mailSettings_ = nullptr;
    LookChoices look_;
    QComboBox* language_ = nullptr;
};

}  // namespace kv::ui
