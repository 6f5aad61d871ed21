#pragma once
// The screens' language in Options: the desktop's or one the screens speak,
// kept in KVLOOK.TXT and in effect for every screen opened after the change.
class QComboBox;
class QWidget;

namespace kv::ui {

struct AppContext;

// A "Language:" label and its list on `screen` at (left, top), 300 x 26
// design pixels in all.
QComboBox* addLanguageChoice(QWidget& screen, AppContext& ctx, int left, int top);

}  // namespace kv::ui
