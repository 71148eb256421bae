#pragma once

#include "pages/ClassicSession.h"

#include <QWidget>
#include <memory>

class UITripletListPrivate;

// The triplets of `help triplet`, and the user's own (New triplet…, Edit…,
// Remove…); ticked ones are kept in archeTypes.
class UITripletList : public QWidget
{
    Q_OBJECT
public:
    explicit UITripletList(QWidget *parent = nullptr);
    ~UITripletList() override;

    // The ticked triplets the tool finds outside a project: an open project's own triplets
    // are offered only where its configuration names their folder.
    QStringList classicTriplets() const;
    // What `help triplet` said, as the classic session read it.
    void showTriplets(const TripletListing &listing);
    // The open project changed: its own triplets are shown (or no longer).
    void showProject();

signals:
    void archeTypeChanged();
    void statusMessage(const QString &text);

private:
    std::unique_ptr<UITripletListPrivate> d;
};
