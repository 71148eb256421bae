#include "window/UIMainStatusBar.h"

#include "window/UIMainWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>

class UIMainStatusBarPrivate
{
public:
    void setupUi(QWidget *root);
    void retranslateUi(QWidget *root);
    void start(const QString &text);
    void tick();

    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;
    QLabel *label_status = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    UIMainStatusBar *q = nullptr;
    QTimer *timer = nullptr;
    int running = 0;
    int frameIndex = 0;
    QString message;
};

namespace {
const char *const spinnerFrames[4] = {"|", "/", "-", "\\"};
}

void UIMainStatusBarPrivate::setupUi(QWidget *root)
{
    if (root->objectName().isEmpty())
        root->setObjectName(QStringLiteral("UIMainStatusBar"));
    root->resize(500, 39);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(root->sizePolicy().hasHeightForWidth());
    root->setSizePolicy(policy);
    horizontalLayout = new QHBoxLayout(root);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(root);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    label_status = new QLabel(root);
    label_status->setObjectName(QStringLiteral("label_status"));
    label_status->setFrameShape(QFrame::NoFrame);
    label_status->setFrameShadow(QFrame::Raised);
    horizontalLayout->addWidget(label_status);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    retranslateUi(root);
}

void UIMainStatusBarPrivate::retranslateUi(QWidget *root)
{
    root->setWindowTitle(UIMainStatusBar::tr("Form"));
    label->setText(UIMainStatusBar::tr("TextLabel"));
    label_status->setText(UIMainStatusBar::tr("TextLabel"));
}

void UIMainStatusBarPrivate::start(const QString &text)
{
    message = text;
    label_status->setText(message);
    label_status->show();
    timer->setInterval(200);
    running = 1;
    frameIndex = 0;
    timer->start();
}

void UIMainStatusBarPrivate::tick()
{
    if (running == 1) {
        label_status->setText(message + QLatin1String(spinnerFrames[frameIndex]));
        frameIndex = (frameIndex + 1) % 4;
    } else {
        timer->stop();
        label->hide();
        label_status->hide();
    }
}

UIMainStatusBar::UIMainStatusBar(QWidget *parent)
    : QWidget(parent)
    , d(new UIMainStatusBarPrivate)
{
    d->q = this;
    d->setupUi(this);
    d->timer = new QTimer(this);
    d->timer->setObjectName(QStringLiteral("spinnerTimer"));
    d->label->hide();
    d->label_status->hide();
    connect(d->timer, &QTimer::timeout, d->timer, [this] { d->tick(); }, Qt::DirectConnection);
}

UIMainStatusBar::~UIMainStatusBar()
{
    delete d;
}

void UIMainStatusBar::progressStart(QString message)
{
    d->start(message);
}

void UIMainStatusBar::showProgress(const QString &message)
{
    if (UIMainStatusBar *bar = UIMainWindow::statusBarWidget())
        bar->d->start(message);
}

void UIMainStatusBar::stopProgress()
{
    if (UIMainStatusBar *bar = UIMainWindow::statusBarWidget())
        bar->d->running = 0;
}
