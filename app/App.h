#pragma once

#include <QApplication>
#include <memory>

class AppPrivate;

class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    int run();

    static App *instance();
    static QString startupPath();
    // Makes path the tool in use: stores it, gives it the environment it
    // needs and asks its version; announced once it answers as vcpkg does.
    static void setVcpkgPath(const QString &path);

signals:
    void vcpkgEnabled();
    // The chosen file answered `version` as no vcpkg does: nothing else runs it.
    void vcpkgRefused();
    // The chosen file has not answered `version` for a while.
    void vcpkgSlowToAnswer();
    // style.qss could not be applied (unparseable, too large, not a file): why.
    void styleSheetProblem(const QString &text);

private:
    std::unique_ptr<AppPrivate> d;
};
