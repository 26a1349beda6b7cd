#pragma once

#include <QString>
#include <QtGlobal>
#include <list>

class CAoUzivCiselnikZapis;

// One item of a firm's user code list, a row of UZIV_CISELNIK without its firm: the list (kind
// 1 to 22), the id kind x 256 + the item's number, the text, the statistical code (fields
// separated by ";"), the text code and the cancelled flag. Number 0 of a list is its
// not-entered item; id 0 means that the item has no id yet.
class CAoUzivCiselnik
{
public:
    // The flag of an item that a refresh of the built-in lists has still to confirm; the put
    // rule replaces it with the built-in item's flag.
    static constexpr quint8 kCekajici = 255;

    CAoUzivCiselnik() = default;
    CAoUzivCiselnik(quint8 druh, quint16 kod, const QString& stat, const QString& text,
                    QString vkod, quint8 zruseno);
    // An item whose text is the string-table entry `textId` (the built-in lists).
    CAoUzivCiselnik(quint8 druh, quint16 kod, const QString& stat, int textId, QString vkod,
                    quint8 zruseno);
    CAoUzivCiselnik(const CAoUzivCiselnik&) = default;
    CAoUzivCiselnik& operator=(const CAoUzivCiselnik&) = default;
    virtual ~CAoUzivCiselnik() = default;

    static quint16 MakeKod(quint8 druh, quint8 cislo) { return quint16(druh * 256 + cislo); }

    quint8 GetDruh() const { return m_druh; }
    quint16 GetKod() const { return m_kod; }
    quint8 GetCislo() const { return quint8(m_kod & 0xFF); }
    const QString& GetNazev() const { return m_text; }
    const QString& GetStat() const { return m_stat; }
    const QString& GetVkod() const { return m_vkod; }
    quint8 GetZruseno() const { return m_zruseno; }
    // Field 0 of the statistical code: the code that look-ups and reports use.
    QString GetStatKod() const;
    // Field 0, 1 or 2 of the statistical code; a larger number gives field 0. A field the code
    // does not have is empty.
    QString GetStatPart(int cast) const;

    // The same list, and the same id unless this item has none yet (then any item of the list).
    bool IsSameKey(const CAoUzivCiselnik& other) const;
    // The same key and exactly the same texts and flag.
    bool operator==(const CAoUzivCiselnik& other) const;
    // The order of item lists: by kind, and within a kind by id with the items without id last.
    bool operator>(const CAoUzivCiselnik& other) const;

    // Gives an item without id the number after its predecessor's in the same list, or number 1.
    // False when the predecessor holds the list's last number (255): the list is full and the
    // item keeps no id.
    bool AssignKod(const CAoUzivCiselnik* predchozi);
    void SetTexty(const QString& stat, const QString& text, quint8 zruseno);
    void Set(const QString& stat, const QString& text, const QString& vkod, quint8 zruseno);

    // The item's row of the current firm, through the table's writers.
    void DbInsert(CAoUzivCiselnikZapis& zapis) const;
    void DbUpdate(CAoUzivCiselnikZapis& zapis) const;
    void DbDelete(CAoUzivCiselnikZapis& zapis) const;

private:
    quint8 m_druh = 0;
    quint16 m_kod = 0;
    QString m_text;
    QString m_stat;
    QString m_vkod;
    quint8 m_zruseno = 0;
};

// The writers of the current firm's UZIV_CISELNIK rows, as the data layer provides them; each
// write runs inside the open transaction scope. An insert the database refuses is dropped; a
// delete the database refuses because records refer to the item cancels the row instead.
class CAoUzivCiselnikZapis
{
public:
    virtual ~CAoUzivCiselnikZapis() = default;
    virtual void InsertUzivCiselnik(const CAoUzivCiselnik& polozka) = 0;
    virtual void UpdateUzivCiselnik(const CAoUzivCiselnik& polozka) = 0;
    virtual void DeleteUzivCiselnik(const CAoUzivCiselnik& polozka) = 0;
};

// An item list: each key at most once, in ascending order (operator>).
using CAoUzivCiselnikList = std::list<CAoUzivCiselnik>;

// The ordered insert of an item list. An item without id first takes the number after the item
// that will stand before it. When that neighbour has the item's key, nothing is inserted and the
// listed item's position is returned; otherwise a copy is inserted in order and its position
// returned. end() when the item has no id and its list has no free number left.
CAoUzivCiselnikList::iterator AddUzivCiselnik(CAoUzivCiselnikList& list, CAoUzivCiselnik polozka);

// Writes the differences between the new and the old item list (both in order), matched by key:
// items only in the new list are inserted (not in mode 2), items in both that differ are updated
// to the new values (not in mode 2), items only in the old list are deleted (not in mode 1).
void SaveUzivCiselnikDiff(const CAoUzivCiselnikList& nova, const CAoUzivCiselnikList& stara,
                          CAoUzivCiselnikZapis& zapis, quint8 mode);
