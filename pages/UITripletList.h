#pragma once

#include <QWidget>
#include <memory>

class UITripletListPrivate;

// The triplets of `help triplet`; ticked ones are kept in archeTypes.
class UITripletList : public QWidget
{
    Q_OBJECT
public:
    explicit UITripletList(QWidget *parent = nullptr);
    ~UITripletList() override;

signals:
    void archeTypeChanged();

private:
    std::unique_ptr<UITripletListPrivate> d;
};
