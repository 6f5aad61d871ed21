#pragma once
// "Select the directory where the Game files are stored": picks the game
// directory of one slot. The "drives" are the home directory, "/" and the
// mounted volumes.
#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "gamedata/session.h"
#include "ui/common/dialogs.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kv::ui {

class DirectoryPicker : public QDialog {
    Q_OBJECT
  public:
    // Opens at the slot's directory when it exists, else at the program's.
    // `volumes` are the mount points offered as drives besides the home
    // directory and "/".
    DirectoryPicker(Session& session, Dialogs& dialogs, int slot, QWidget* parent = nullptr,
                    const QStringList& volumes = mountedVolumeRoots());

    // The machine's mount points as the system reports them.
    static QStringList mountedVolumeRoots();
    // The drive list's entries: the home directory first, then "/" and the
    // volumes in order, each once. "/" is always there: a chroot or a
    // container may not report it as mounted, yet every path lies under it.
    static QStringList driveRoots(const QString& home, const QStringList& volumes);

    // The directory whose subdirectories are listed, and the one "OK" would
    // store (the list's selection, or the listed directory itself).
    const std::filesystem::path& listedDirectory() const { return listed_; }
    const std::filesystem::path& selectedDirectory() const { return selected_; }

    // Moves the directory list; on an error the box is shown, a beep sounds
    // and the list stays where it was. False then.
    bool openDirectory(const std::filesystem::path& dir);
    // The drive list's choice changed to `index`.
    void chooseDrive(int index);
    void createDirectory();
    void accept() override;

    QComboBox* driveList() const { return drives_; }
    QListWidget* directoryList() const { return dirs_; }
    QLabel* pathLabel() const { return pathLabel_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* abortButton() const { return abort_; }
    QPushButton* createButton() const { return create_; }

    // The text shown for a failed move of the lists.
    static QString errorText(const std::error_code& ec);

  private:
    void fillDrives(const QStringList& volumes);
    void syncDriveToList();
    void select(const std::filesystem::path& dir);
    void itemClicked(QListWidgetItem* item);
    void itemActivated(QListWidgetItem* item);

    Session& session_;
    Dialogs& dialogs_;
    int slot_;
    std::filesystem::path listed_, selected_;
    QComboBox* drives_ = nullptr;
    QListWidget* dirs_ = nullptr;
    QLabel* pathLabel_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* abort_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool syncing_ = false;
};

}  // namespace kv::ui
