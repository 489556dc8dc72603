#pragma once

#include "base/server.h"

#include <QAbstractListModel>
#include <QString>

struct AnnouncedChoice;

// One of the three server lists of the pages: the nearest servers, the countries of the feed
// expanding into their servers, or the favourite and recent servers under two headers. Also
// tracks the user's current choice and announces it.
class ServerListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString locationImageSource READ locationImageSource NOTIFY locationImageSourceChanged)
    Q_PROPERTY(QString locationText READ locationText NOTIFY locationTextChanged)
    Q_PROPERTY(QString serverIp READ serverIp NOTIFY serverIpChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    // The full list by latency (fastest country first, each country's servers fastest first)
    // instead of by name.
    Q_PROPERTY(bool sortByLatency READ sortByLatency WRITE setSortByLatency NOTIFY sortByLatencyChanged)
    Q_PROPERTY(bool hasFavorites READ hasFavorites NOTIFY hasFavoritesChanged)

public:
    enum Type { Recommended = 1, Full = 2, Recent = 3 };
    Q_ENUM(Type)

    enum Role {
        Id = Qt::UserRole,
        CountryServer,
        Country,
        CountryName,
        City,
        Name,
        Favorite,
        ServiceHeader,
        ServiceItem,
        CountryFlagSource,
        SearchField,
        // Milliseconds; unknownLatency before a probe, noAnswer when none came. A country's is
        // its best server's.
        Latency
    };
    Q_ENUM(Role)

    static constexpr int unknownLatency = -1;
    static constexpr int noAnswer = -2;

    static const QString searchId;
    static const QString favoritesHeaderId;
    static const QString recentsHeaderId;

    // The announcements go to the process-wide record unless another one is given.
    explicit ServerListModel(Type type, QObject* parent = nullptr, AnnouncedChoice* announcements = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    Type type() const { return listType; }
    // Every server last handed in, the ones not shown included.
    const Servers& serverList() const { return servers; }

    QString locationImageSource() const;
    QString locationText() const;
    QString serverIp() const;
    // True while there are rows: the pages show the list then.
    bool isEmpty() const { return !items.isEmpty(); }
    bool sortByLatency() const { return sortedByLatency; }
    void setSortByLatency(bool sort);
    // The latest probe results by address, in milliseconds or noAnswer; the rows say them again
    // in one change (and the full list takes its new order when sorted by latency).
    void setLatencies(const QHash<QString, int>& byAddress);
    // Some server of the list is a favourite.
    bool hasFavorites() const { return favoritesPresent; }

    Q_INVOKABLE QString attrBasicLabelText(int indexOfThisDelegate) const;
    Q_INVOKABLE QString attrCountryFlagSource(int indexOfThisDelegate) const;
    Q_INVOKABLE bool attrExpandable(int indexOfThisDelegate) const;
    Q_INVOKABLE bool attrFavoriteIconVisible(int indexOfThisDelegate) const;
    Q_INVOKABLE bool attrVisible(int indexOfThisDelegate, const QString& searchPhrase) const;
    Q_INVOKABLE bool expandableModel() const { return listType != Recommended; }
    Q_INVOKABLE void collapseAll();
    Q_INVOKABLE void expandAll();
    // Only the rows that match the phrase, every country and header expanded; an empty phrase
    // gives the collapsed list again. The list is replaced at once, not row by row.
    Q_INVOKABLE void search(const QString& phrase);
    Q_INVOKABLE void expandCurrentItem(const QString& serverId, bool expand);
    // Marks or unmarks the server with this address; storing the favourite is the caller's part.
    // The favourites list opens its section to show a new favourite.
    Q_INVOKABLE void setFavorite(const QString& serverId, bool set = true);
    // A server address, index, name or country, or a country row's id.
    Q_INVOKABLE void updateCurrentServer(const QString& serverId, bool notify = true);

public slots:
    void appendRecentServer(const Server& server);
    void createRecentServerList(const Servers& serverList);
    void createServerList(const Servers& serverList, bool notyfy = true);
    void setServerList(const Servers& serverList);

signals:
    void expandableStateChanged(QString srvId, bool expand);
    void isEmptyChanged(bool empty);
    void hasFavoritesChanged(bool hasFavorites);
    void locationImageSourceChanged(QString locationImageSource);
    void locationTextChanged(QString locationText);
    void searchCountry(QString countryCode, QString locationImageSource);
    void serverIpChanged(QString ip);
    void sortByLatencyChanged(bool sort);

protected slots:
    void onLanguageChanged();

private:
    Servers buildRows() const;
    void indexCountries();
    // The country and header rows, each followed by its rows that match the phrase (all of them
    // when it is empty) when expand is true.
    Servers topRowsWith(bool expand, const QString& phrase) const;
    // Replaces the rows, telling which rows opened or closed; headers count as open when expanded
    // is true.
    void showRows(const Servers& rows, bool expanded);
    // Removals and insertions where the rows that stay keep their order, else one reset.
    void replaceRows(const Servers& rows);
    void insertItems(int row, const Servers& rows);
    void removeItems(int row, int count);
    void refreshRows();
    void refreshRecents(bool expand);
    int rowOfId(const QString& id) const;
    int rowOfHeader(const QString& headerId) const;
    // The rows shown below a country or header row while it is expanded.
    int sectionSize(int row) const;
    Servers childrenOf(const Server& row) const;
    // Appends the rows below row that match the phrase (all of them when it is empty).
    void appendChildrenMatching(const Server& row, const QString& phrase, Servers* out) const;
    bool isHeader(const Server& row) const;
    bool isCountrySearch(const QString& text) const;
    const Server* countryRowFor(const QString& text) const;
    QString addressFor(const QString& text) const;
    const Server* currentRecord() const;
    void announce(bool notify);
    void forceAnnounceSavedServer(const QString& saved);
    QString flagSource(const Server& row) const;
    int latencyOf(const Server& row) const;
    void sortByLatencyIfAsked(Servers& rows) const;
    // The top rows again in the order asked for, open countries kept open.
    void reorder();
    void updateFavoritesPresent();

    const Type listType;
    AnnouncedChoice* const announcements;
    QString current;
    Servers items;
    Servers servers;
    Servers allItems;
    // The top rows in the feed's order by name, what sorting by latency starts from.
    Servers nameOrder;
    QHash<QString, int> latencyByAddress;
    bool sortedByLatency = false;
    // Where each country's servers are in servers, by lower-case code.
    QHash<QString, QVector<int>> countryMembers;
    QString searchPhrase;
    bool replacing = false;
    bool recentsExpanded = false;
    bool favoritesExpanded = false;
    bool announced = false;
    bool favoritesPresent = false;
};
