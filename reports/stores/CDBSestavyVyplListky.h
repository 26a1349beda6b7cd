#pragma once

// The store of the pay-slip lines (ZSEST_VYPL_LISTKY; no data code), per firm and report
// user: the pay-slip source writes every employee's lines, the printed slips and the exports
// read them back in print order. The store keeps the table open for writing from its open to
// its close; the source that writes the lines holds its store for the run.

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class CAoRadkyVL;
class CDBSestavy;
class CDaoODBCRecordset;

class CDBSestavyVyplListky
{
public:
    explicit CDBSestavyVyplListky(CDBSestavy& rozsah);
    CDBSestavyVyplListky(const CDBSestavyVyplListky&) = delete;
    CDBSestavyVyplListky& operator=(const CDBSestavyVyplListky&) = delete;
    ~CDBSestavyVyplListky();

    // Opens the report user's pay-slip lines for appending, deleting them first when asked;
    // nothing when open.
    void OpenVyplListky(bool smazat);
    // One line of an employee's slip: an empty text is stored as " ", a text longer than the
    // column as its first 251 characters and "...". A failure is passed on.
    void AddVyplListkyRow(qint32 pracovnik, quint8 radek, quint8 typ, const QString& text);
    void CloseVyplListky();
    // Replaces the slip's lines by the employee's stored lines, by row and kind. A stored " "
    // comes back as the empty text it stands for.
    void LoadVyplListek(qint32 pracovnik, CAoRadkyVL& listek);
    // One stored line of a slip: its number, its kind byte (flags in bits 6 and 7) and its
    // text, a stored " " as the empty text.
    struct VyplListekRadek
    {
        int radek = 0;
        quint8 typ = 0;
        QString text;
    };
    // Replaces the slip's lines by lines read before (ListVyplListkyRadky, LoadVyplListkyPoradi).
    static void NaplnVyplListek(const std::vector<VyplListekRadek>& radky, CAoRadkyVL& listek);
    // The employee's stored lines by row and kind.
    void ListVyplListekRadky(qint32 pracovnik, std::vector<VyplListekRadek>& radky);
    // Every employee's stored lines by row and kind, in one read.
    void ListVyplListkyRadky(std::map<qint32, std::vector<VyplListekRadek>>& radky);
    // The employees with a name line (kind 2) in print order, each with the size of its slip
    // (the span of its numbered lines and the row of its end-of-header line, 0 without one)
    // and its group text (the first part of its sort key up to a tab). The sort key takes
    // the header line's division, department and cost centre and the name line by the sort
    // code, then the employee id. `pracovnik` other than 0 keeps that employee alone. With
    // `radky` the same read also hands back every employee's lines by row and kind.
    void LoadVyplListkyPoradi(std::vector<qint32>& poradi,
                              std::vector<std::pair<int, int>>& velikosti,
                              std::vector<QString>& skupiny, quint8 trideni, qint32 pracovnik,
                              std::map<qint32, std::vector<VyplListekRadek>>* radky = nullptr);
    // A stored line as VyplListekRadek holds it, its text a view into the read's texts.
    struct VyplListekPohled
    {
        int radek = 0;
        quint8 typ = 0;
        QStringView text;
    };
    // Every employee's stored lines of one read, the texts of all of them in a few blocks: no
    // text of its own per line. Views into it live as long as it does.
    class VyplListkyCteni
    {
    public:
        // The employee's lines by row and kind (lines of the same row and kind in the order
        // they were stored), as LoadVyplListkyPoradi hands them back; none for one not read.
        std::span<const VyplListekPohled> Listek(qint32 pracovnik) const;

    private:
        friend class CDBSestavyVyplListky;
        struct Rozsah
        {
            qint32 pracovnik;
            std::size_t od;
            std::size_t pocet;
        };
        // The texts' blocks, each of its own room.
        std::vector<std::unique_ptr<char16_t[]>> m_bloky;
        std::vector<VyplListekPohled> m_radky;
        // By employee.
        std::vector<Rozsah> m_listky;
    };
    // The same order, sizes and groups, the lines handed back in one read; `pracovnik` other
    // than 0 keeps that employee alone.
    void LoadVyplListkyPoradi(std::vector<qint32>& poradi,
                              std::vector<std::pair<int, int>>& velikosti,
                              std::vector<QString>& skupiny, quint8 trideni, VyplListkyCteni& radky,
                              qint32 pracovnik = 0);
    // Replaces the slip's lines by lines of a block read: their texts look into the block
    // without a copy of their own, so the block must outlive the slip's lines (a line changed
    // on the slip makes its own copy first, as any text does).
    static void NaplnVyplListek(std::span<const VyplListekPohled> radky, CAoRadkyVL& listek);
    // The sort text of the slips' saved query for a sort mode: the header line's division
    // (its first 25 characters), department (from character 32) or cost centre (from 63) and
    // the name line, as the print order of the next mode leads with them; then the employee,
    // the row and the kind. Empty without a data-access object.
    QString FormatVyplListkySort(quint8 trideni) const;

private:
    // Writes the lines of a read into a VyplListkyCteni as they come.
    class CteniListku;

    CDBSestavy* m_rozsah;
    std::unique_ptr<CDaoODBCRecordset> m_slot; // open for writing from the open to the close
};
