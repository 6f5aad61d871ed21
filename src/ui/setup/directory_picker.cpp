/*
 * Implements the game-directory chooser: a drive box, a list showing the path from the root down
 * to the listed directory followed by its subdirectories, and a label holding the directory OK
 * would store. openDirectory is the one place that moves the list. It reads the subdirectories
 * first and replaces the list only on success, then selects the listed directory and realigns the
 * drive box. A click on an item only selects it, activation opens it, and a drive choice opens
 * that root. accept checks the path's length and writes it into the slot table and the slots file.
 */
#include "ui/setup/directory_picker.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "gamedata/slots_file.h"
#include "ui/common/accessibility.h"
#include "ui/common/screen_look.h"

namespace kv::ui {

namespace fs = std::filesystem;

namespace {

// Paths cross to and from the widgets through std::string in both directions, so a path stored as
// item data comes back intact through fromShown.
QString shown(const fs::path& p) {
    return QString::fromStdString(p.string());
}

fs::path fromShown(const QString& s) {
    return fs::path(s.toStdString());
}

// Lists the subdirectories of `dir` by name; an error stops the listing.
std::vector<fs::path> subdirectories(const fs::path& dir, std::error_code& ec) {
    std::vector<fs::path> out;
    // A failure to open the directory, or to advance, leaves ec set and ends the loop, so the
    // caller treats the whole listing as failed.
    fs::directory_iterator it(dir, fs::directory_options::none, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // Each entry's type check has its own error code: an entry whose type cannot be read is
        // left out instead of stopping the listing.
        std::error_code typeEc;
        const std::string name = it->path().filename().string();
        // Names starting with '.' are hidden entries and are not offered.
        if (!name.empty() && name[0] != '.' && it->is_directory(typeEc)) {
            out.push_back(it->path());
        }
    }
    // Sorting full paths of one parent orders them by name.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

DirectoryPicker::DirectoryPicker(Session& session, Dialogs& dialogs, int slot, QWidget* parent,
                                 const QStringList& volumes)
    : QDialog(parent), session_(session), dialogs_(dialogs), slot_(slot) {
    setWindowTitle(tr("Select the directory where the Game files are stored"));
    a11y::keepNamed(*this);
    setModal(true);
    setFixedSize(420, 380);

    drives_ = new QComboBox(this);
    dirs_ = new QListWidget(this);
    drives_->setAccessibleName(tr("Drive"));
    dirs_->setAccessibleName(tr("Directories"));
    auto* caption = new QLabel(tr("The selected directory is:"), this);
    pathLabel_ = new QLabel(this);
    pathLabel_->setObjectName("selectedPath");
    pathLabel_->setWordWrap(true);
    pathLabel_->setMinimumHeight(34);
    // What these show are the disk's own names: no translation touches them.
    for (QWidget* w : std::initializer_list<QWidget*>{drives_, dirs_, pathLabel_}) {
        w->setProperty("kvFileNames", true);
    }
    create_ = new QPushButton(tr("Create Directory"), this);
    abort_ = new QPushButton(tr("Abort"), this);
    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(create_);
    buttons->addStretch(1);
    buttons->addWidget(abort_);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drives_);
    layout->addWidget(dirs_, 1);
    layout->addWidget(caption);
    layout->addWidget(pathLabel_);
    layout->addLayout(buttons);

    ScreenLook::applyColours(*this);
    fillDrives(volumes);

    // syncing_ is set while syncDriveToList moves the box itself, so that move does not reopen the
    // drive's root and throw away the listed directory.
    connect(drives_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!syncing_) {
            chooseDrive(index);
        }
    });
    connect(dirs_, &QListWidget::itemClicked, this, &DirectoryPicker::itemClicked);
    connect(dirs_, &QListWidget::itemActivated, this, &DirectoryPicker::itemActivated);
    connect(create_, &QPushButton::clicked, this, &DirectoryPicker::createDirectory);
    connect(abort_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &DirectoryPicker::accept);

    std::error_code ec;
    fs::path start;
    // Slot numbers outside 1..kSlotCount, such as the converter's 0, skip the slot table and start
    // at the program directory.
    if (slot_ >= 1 && slot_ <= kSlotCount) {
        start = session_.slotTable[slot_ - 1].directory;
    }
    if (start.empty() || !fs::is_directory(start, ec)) {
        start = session_.programDirectory;
    }
    // A start directory that fails to open shows its error box, and the list then falls back to
    // the home directory.
    if (start.empty() || !openDirectory(start)) {
        openDirectory(QDir::homePath().toStdString());
    }
}

QStringList DirectoryPicker::mountedVolumeRoots() {
    QStringList out;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid()) {
            out << volume.rootPath();
        }
    }
    return out;
}

QStringList DirectoryPicker::driveRoots(const QString& home, const QStringList& volumes) {
    QStringList rest;
    // Example: home "/home/a" with volumes {"/", "/mnt/usb", "/home/a", ""} gives rest {"/",
    // "/mnt/usb"}. "/" is added once, home is left out and the empty entry is skipped. The result
    // is {"/home/a", "/", "/mnt/usb"}. When home is "/" it stands first and is not repeated.
    if (home != "/") {
        rest << "/";
    }
    for (const QString& v : volumes) {
        if (!v.isEmpty() && v != home && !rest.contains(v)) {
            rest << v;
        }
    }
    std::sort(rest.begin(), rest.end());
    QStringList roots{home};
    roots << rest;
    return roots;
}

void DirectoryPicker::fillDrives(const QStringList& volumes) {
    for (const QString& root : driveRoots(QDir::homePath(), volumes)) {
        drives_->addItem(root, root);
    }
}

// The drive list follows the directory list: the deepest root that holds it.
void DirectoryPicker::syncDriveToList() {
    // Example: listed "/home/a/games" with roots "/home/a", "/" and "/mnt/usb". "/" holds it with
    // length 1, and "/home/a" holds it through the prefix "/home/a/" with length 7, so the home
    // entry wins. The added slash keeps "/mnt/usb" from claiming "/mnt/usb2".
    const QString dir = shown(listed_);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemData(i).toString();
        const bool holds =
            dir == root || root == "/" || dir.startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    syncing_ = true;
    drives_->setCurrentIndex(best);
    syncing_ = false;
}

QString DirectoryPicker::errorText(const std::error_code& ec) {
    // The checks run in order, and each matching error code gets one of the fixed retry messages.
    // ENOMEDIUM is tested only where the platform defines it, and only in the generic category.
    if (ec == std::errc::invalid_argument || ec == std::errc::filename_too_long) {
        return tr("File name was invalid. Try again.");
    }
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory ||
        ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) {
        return tr("File was not found. Try again.");
    }
    if (ec == std::errc::no_such_device || ec == std::errc::no_such_device_or_address ||
        ec == std::errc::not_connected || ec == std::errc::host_unreachable) {
        return tr("Device is not available. Try again.");
    }
#ifdef ENOMEDIUM
    if (ec.value() == ENOMEDIUM && ec.category() == std::generic_category()) {
        return tr("Close the drive door.");
    }
#endif
    // Any other failure is reported too, but the program goes on: ending it
    // here would throw away a turn in play.
    return tr("DISK ERROR: %1").arg(QString::fromStdString(ec.message()));
}

bool DirectoryPicker::openDirectory(const fs::path& dir) {
    std::error_code ec;
    // absolute() plus lexical normalisation removes "." and ".."; a trailing slash leaves an empty
    // filename, so "/a/b/" becomes "/a/b". The root itself keeps its slash.
    fs::path target = fs::absolute(dir, ec).lexically_normal();
    if (!ec && target.has_filename() == false && target != target.root_path()) {
        target = target.parent_path();
    }
    std::vector<fs::path> children;
    if (!ec) {
        children = subdirectories(target, ec);
    }
    // On failure the list, listed_ and selected_ stay as they were. The drive box is realigned
    // because a drive choice may have triggered this call and would otherwise show a root that is
    // not listed.
    if (ec) {
        dialogs_.beep();
        dialogs_.error(errorText(ec));
        syncDriveToList();
        return false;
    }
    listed_ = target;
    dirs_->clear();
    // The way down from the root, then what lies inside.
    std::vector<fs::path> chain;
    // The walk stops at the root or when parent_path no longer changes the path. Example:
    // "/home/a" gives the chain "/home/a", "/home", "/", which is then reversed.
    for (fs::path p = target;; p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.root_path() || p.parent_path() == p) {
            break;
        }
    }
    std::reverse(chain.begin(), chain.end());
    int depth = 0;
    for (const fs::path& p : chain) {
        // The root's filename is empty, so it is shown whole. "/home/a" lists "[/]", "  [home]", "
        // [a]", and its children are indented six spaces without brackets.
        const QString name = p == p.root_path() ? shown(p) : shown(p.filename());
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + "[" + name + "]", dirs_);
        item->setData(Qt::UserRole, shown(p));
        ++depth;
    }
    // The highlighted row is the listed directory's own bracketed entry, matching the selection
    // made below.
    dirs_->setCurrentRow(static_cast<int>(chain.size()) - 1);
    for (const fs::path& c : children) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + shown(c.filename()), dirs_);
        item->setData(Qt::UserRole, shown(c));
    }
    // The listed directory is selected, so OK takes it unless a child is clicked.
    select(listed_);
    syncDriveToList();
    return true;
}

void DirectoryPicker::select(const fs::path& dir) {
    selected_ = dir;
    pathLabel_->setText(shown(dir));
}

void DirectoryPicker::chooseDrive(int index) {
    if (index < 0 || index >= drives_->count()) {
        return;
    }
    openDirectory(fromShown(drives_->itemData(index).toString()));
}

void DirectoryPicker::itemClicked(QListWidgetItem* item) {
    select(fromShown(item->data(Qt::UserRole).toString()));
}

void DirectoryPicker::itemActivated(QListWidgetItem* item) {
    openDirectory(fromShown(item->data(Qt::UserRole).toString()));
}

void DirectoryPicker::createDirectory() {
    // A cancelled box and an empty name both end here with nothing created.
    const std::optional<QString> name = dialogs_.inputBox(tr("Enter directory name"));
    if (!name || name->isEmpty()) {
        return;
    }
    std::error_code ec;
    // The new folder goes inside the selected directory, which may be a clicked child rather than
    // the listed one.
    const fs::path created = selected_ / fs::path(name->toStdString());
    // create_directory returns false without an error when the name already exists, so file_exists
    // is set to make the player hear about it.
    if (!fs::create_directory(created, ec) && !ec) {
        ec = std::make_error_code(std::errc::file_exists);
    }
    if (ec) {
        dialogs_.beep();
        dialogs_.error(QString::fromStdString(ec.message()));
        return;
    }
    // The new folder is what the player made it for: it is shown among its
    // siblings and selected, so OK takes it.
    openDirectory(selected_);
    select(created);
    for (int row = 0; row < dirs_->count(); ++row) {
        if (dirs_->item(row)->data(Qt::UserRole).toString() == shown(created)) {
            dirs_->setCurrentRow(row);
        }
    }
}

void DirectoryPicker::accept() {
    const std::string dir = selected_.string();
    // A longer path would be cut when stored and name another directory.
    if (dir.empty() || dir.size() > static_cast<size_t>(kSlotDirectoryWidth)) {
        dialogs_.beep();
        dialogs_.error(tr("File name was invalid. Try again."));
        return;
    }
    if (slot_ >= 1 && slot_ <= kSlotCount) {
        GameSlot& s = session_.slotTable[slot_ - 1];
        s.directory = dir;
        s.used = true;
        // A failed write is reported, but the in-memory slot is already updated and the dialog
        // still closes as accepted.
        if (!WriteSlot(session_.programDirectory, slot_, s.name, s.directory)) {
            dialogs_.error(
                tr("Cannot write %1").arg(shown(session_.programDirectory / kSlotsFileName)));
        }
    }
    QDialog::accept();
}

}  // namespace kv::ui
