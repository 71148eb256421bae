/*
 * Builds the About dialog: UIAboutDialogForm creates and lays out the widgets, then the
 * UIAboutDialog constructor fills in the texts, adds a row for each notice and connects the
 * signals. One read-only text box serves for every license. A row carries its license's resource
 * path as item data, and choosing the row loads that text. The button below goes back to the
 * program's own license, which is also what the dialog opens with.
 */
#include "about/UIAboutDialog.h"

#include "about/AboutInfo.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

// Holds plain pointers to the dialog's widgets. Qt's parent chain under the dialog owns and
// deletes them, so this class needs no destructor.
class UIAboutDialogForm
{
public:
    void setupUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_about = nullptr;
    QLabel *label_notices = nullptr;
    QTreeWidget *treeWidget_notices = nullptr;
    QPlainTextEdit *plainTextEdit_license = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *button_license = nullptr;
};

void UIAboutDialogForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("aboutDialog"));
    dialog->resize(640, 520);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label_about = new QLabel(dialog);
    label_about->setObjectName(QStringLiteral("label_about"));
    label_about->setTextFormat(Qt::RichText);
    label_about->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label_about->setOpenExternalLinks(true);
    label_about->setWordWrap(true);
    verticalLayout->addWidget(label_about);
    label_notices = new QLabel(dialog);
    label_notices->setObjectName(QStringLiteral("label_notices"));
    label_notices->setWordWrap(true);
    verticalLayout->addWidget(label_notices);
    treeWidget_notices = new QTreeWidget(dialog);
    treeWidget_notices->setObjectName(QStringLiteral("treeWidget_notices"));
    treeWidget_notices->setRootIsDecorated(false);
    treeWidget_notices->setColumnCount(3);
    treeWidget_notices->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalLayout->addWidget(treeWidget_notices);
    plainTextEdit_license = new QPlainTextEdit(dialog);
    plainTextEdit_license->setObjectName(QStringLiteral("plainTextEdit_license"));
    plainTextEdit_license->setReadOnly(true);
    // Stretch 1, while the other widgets have none, gives the license text the spare height when
    // the dialog grows.
    verticalLayout->addWidget(plainTextEdit_license, 1);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // Made without a text: the dialog's constructor sets the translated one. ActionRole keeps a
    // click from accepting or rejecting the dialog.
    button_license = buttonBox->addButton(QString(), QDialogButtonBox::ActionRole);
    button_license->setObjectName(QStringLiteral("button_license"));
    // Keeps Enter pressed elsewhere in the dialog from clicking this button as the default one.
    button_license->setAutoDefault(false);
    verticalLayout->addWidget(buttonBox);
}

UIAboutDialog::UIAboutDialog(const QString &toolVersion, QWidget *parent)
    : QDialog(parent), ui(new UIAboutDialogForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("About tarnwick"));
    const QString tool = toolVersion.isEmpty() ? tr("vcpkg has not answered yet") : toolVersion;
    // The label shows rich text, so each part is escaped before it enters the markup. Passing all
    // five to one arg() call fills the places in a single pass: a "%2" inside the tool's version
    // stays as it is.
    ui->label_about->setText(
        QStringLiteral("<h2>tarnwick %1</h2><p>%2</p><p>%3</p><p>%4<br>%5</p>")
            .arg(AboutInfo::programVersion().toHtmlEscaped(),
                 tr("A desktop window for vcpkg, the C++ package manager.").toHtmlEscaped(),
                 tr("Free software under the %1.").arg(AboutInfo::programLicense()).toHtmlEscaped(),
                 tr("Runs on Qt %1").arg(QString::fromLatin1(qVersion())).toHtmlEscaped(),
                 tr("The tool: %1").arg(tool).toHtmlEscaped()));
    ui->label_notices->setText(tr("It carries or links these works of others, each under its own license:"));
    ui->treeWidget_notices->setHeaderLabels({tr("Work"), tr("License"), tr("For")});
    ui->button_license->setText(tr("tarnwick's license"));
    // Asked at run time: Qt reports the kernel type "winnt" on Windows.
    const bool windows = QSysInfo::kernelType() == QLatin1String("winnt");
    for (const AboutInfo::Notice &notice : AboutInfo::notices(windows)) {
        // Constructing the item with the tree as parent adds the row and gives the tree ownership.
        auto *row =
            new QTreeWidgetItem(ui->treeWidget_notices, {notice.work, notice.license, notice.usedFor});
        // The path sits in column 0 under UserRole, and the selection handler below must read it
        // from the same place.
        row->setData(0, Qt::UserRole, notice.resource);
    }
    // Captures only this, so the connections below can keep copies of it after the constructor
    // returns.
    auto show = [this](const QString &resource) {
        ui->plainTextEdit_license->setPlainText(AboutInfo::text(resource));
    };
    // row is null when the current item is cleared, as the license button does; the text is then
    // left alone.
    connect(ui->treeWidget_notices, &QTreeWidget::currentItemChanged, this, [show](QTreeWidgetItem *row) {
        if (row)
            show(row->data(0, Qt::UserRole).toString());
    });
    connect(ui->button_license, &QPushButton::clicked, this, [this, show] {
        // Clearing the current row first means that choosing the same row again counts as a change
        // and brings its license back.
        ui->treeWidget_notices->setCurrentItem(nullptr);
        show(QStringLiteral(":/notices/LICENSE"));
    });
    // The Close button has the reject role, so it arrives here as rejected, not accepted.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    show(QStringLiteral(":/notices/LICENSE"));
}

// Defined here because the unique_ptr needs the complete UIAboutDialogForm to delete it; the
// header only declares that class.
UIAboutDialog::~UIAboutDialog() {}
