#include "pages/UIInstallPackage.h"

#include "app/App.h"
#include "app/core/Settings.h"
#include "pages/HeaderState.h"
#include "pages/parsers/InstalledListParser.h"
#include "pages/DetailsController.h"
#include "pages/PageForm.h"
#include "pages/UIPackageDetails.h"
#include "window/SignalAdapters.h"
#include "runner/VCPKGProcess.h"
#include "window/Icons.h"
#include "window/UIMainWindow.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

class UIInstallPackagePrivate
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    void start();
    void parseList(const QStringList &text);
    void removeUnchecked();
    void storeSettings();

    QVBoxLayout *verticalLayout = nullptr;
    QPushButton *pushButton = nullptr;
    QTreeWidget *treeWidget = nullptr;
    QSplitter *splitter_details = nullptr;
    UIPackageDetails *details = nullptr;
    DetailsController *detailsController = nullptr;
    UIInstallPackage *q = nullptr;
    QList<QTreeWidgetItem *> rows;
};

void UIInstallPackagePrivate::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("UIInstallPackage"));
    page->resize(537, 406);
    verticalLayout = tightVBoxLayout(page, "verticalLayout");
    pushButton = new QPushButton(page);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    verticalLayout->addWidget(pushButton, 0, Qt::AlignRight);
    splitter_details = new QSplitter(Qt::Vertical, page);
    splitter_details->setObjectName(QStringLiteral("splitter_details"));
    treeWidget = packageTree(splitter_details);
    details = new UIPackageDetails(splitter_details);
    details->setObjectName(QStringLiteral("details"));
    splitter_details->addWidget(treeWidget);
    splitter_details->addWidget(details);
    splitter_details->setStretchFactor(0, 3);
    splitter_details->setStretchFactor(1, 1);
    verticalLayout->addWidget(splitter_details);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void UIInstallPackagePrivate::retranslateUi(QWidget *page)
{
    page->setWindowTitle(UIInstallPackage::tr("Form"));
    pushButton->setText(UIInstallPackage::tr("Remove"));
    setPackageHeaders(treeWidget, UIInstallPackage::tr("Name"), UIInstallPackage::tr("Version"),
                      UIInstallPackage::tr("Description"));
}

void UIInstallPackagePrivate::start()
{
    // Room for name:triplet until the user's own layout is restored.
    treeWidget->header()->resizeSection(0, 260);
    restoreHeaderStateFromHex(treeWidget->header(), appSettings.column);
    splitter_details->restoreState(QByteArray::fromHex(appSettings.details.toLatin1()));
    detailsController = new DetailsController(details, true, q);
    QObject::connect(treeWidget, &QTreeWidget::currentItemChanged, q, [this](QTreeWidgetItem *item) {
        detailsController->select(item ? item->text(0) : QString());
    });
    onClicked(pushButton, [this](bool) { removeUnchecked(); });
    VCPKGProcess::onResult(q, [this](CommandType type, const QStringList &text, const CommandStatus &status) {
        // A failed list says nothing about what is installed: keep the rows.
        if (type == List && status.succeeded())
            parseList(text);
        else if (type == InstallFinished || type == RemoveFinished)
            VCPKGProcess::list();
    });
}

void UIInstallPackagePrivate::parseList(const QStringList &text)
{
    if (detailsController)
        detailsController->forget();
    treeWidget->clear();
    rows.clear();
    for (const PackageRow &row : parseInstalledList(text)) {
        auto *item = new QTreeWidgetItem(QStringList{row.name, row.version, row.description});
        item->setCheckState(0, Qt::Checked);
        rows.append(item);
    }
    treeWidget->addTopLevelItems(rows);
}

void UIInstallPackagePrivate::removeUnchecked()
{
    for (QTreeWidgetItem *item : qAsConst(rows)) {
        if (int(item->checkState(0)) == 0)
            VCPKGProcess::remove(item->text(0));
    }
}

UIInstallPackage::UIInstallPackage(QWidget *parent)
    : QWidget(parent)
    , d(new UIInstallPackagePrivate)
{
    d->q = this;
    d->setupUi(this);
    d->pushButton->setIcon(checkIcon());
    d->pushButton->setEnabled(false);
    QPushButton *button = d->pushButton;
    connect(d->treeWidget, &QTreeWidget::itemChanged, d->treeWidget,
            [button](QTreeWidgetItem *, int) { button->setEnabled(true); }, Qt::DirectConnection);
    App *app = App::instance();
    connect(app, &App::vcpkgEnabled, this, [] { VCPKGProcess::list(); }, Qt::DirectConnection);
    UIMainWindow *window = UIMainWindow::instance();
    connect(window, &UIMainWindow::signal_start, this, [this] { d->start(); }, Qt::DirectConnection);
    connect(window, &UIMainWindow::signal_refresh, this, [] { VCPKGProcess::list(); }, Qt::DirectConnection);
    connect(window, &UIMainWindow::signal_storeSettings, this, [this] { d->storeSettings(); }, Qt::DirectConnection);
}

void UIInstallPackagePrivate::storeSettings()
{
    appSettings.column = headerStateToHex(treeWidget->header());
    appSettings.details = QString::fromLatin1(splitter_details->saveState().toHex());
}

UIInstallPackage::~UIInstallPackage()
{
    d->storeSettings();
    delete d;
}
