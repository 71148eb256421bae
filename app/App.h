#pragma once

#include <QApplication>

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
    // Makes path the tool in use: stores it, points PATH at its folder and announces it.
    static void setVcpkgPath(const QString &path);

signals:
    void vcpkgEnabled();

private:
    AppPrivate *d;
};
