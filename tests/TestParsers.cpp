#include "TestMain.h"
class TestParsers : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() { QSKIP("to do"); }
};
TARNWICK_TEST_MAIN(TestParsers)
#include "TestParsers.moc"
