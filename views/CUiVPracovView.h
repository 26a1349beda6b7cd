#pragma once

#include "ui/CZulpasList.h"

#include <QList>
#include <QtGlobal>

class CAoColViewPrac;
class CAoDatabaseCache;
class CAoObdobi;
class CBoCasovyStav;
class CBoMzdyStroj;
class IPracovViewDokument;
class QWidget;

// "Výběr pracovníků ke zpracování": one row per employment relation of the document's
// employee selection, the name first unless the list is sorted by the personal number as text,
// with five user columns after the ten data columns. It keeps no rows of its own: the rows
// come from the document's employee-row cache, whose current entry follows the selection.
// From it the clerk opens an employee, deletes an employee's or a relation's data, changes an
// employee's computed period and sets the holiday entitlement of the listed employees.
class CUiVPracovView : public CZulpasList
{
    Q_OBJECT
public:
    static constexpr int kView = 44132;
    static constexpr int kViewSloupce = 44182;
    static constexpr int kSkupina = 44017;
    // Commands.
    static constexpr int kCmdNacist = 44248;
    static constexpr int kCmdOprava = 44024;
    static constexpr int kCmdZrusitPracovnika = 44249;
    static constexpr int kCmdZrusitPomer = 44282;
    static constexpr int kCmdZmenaObdobi = 44481;
    static constexpr int kCmdSloupce = 44253;
    static constexpr int kCmdAktualizaceSloupcu = 44533;
    static constexpr int kCmdExport = 44469;
    static constexpr int kCmdNarokDovolene = 44487;
    static constexpr int kCmdPrumernyVydelek = 44488;
    // Row icons.
    static constexpr int kIkonaPracovnik = 362;
    static constexpr int kIkonaNeplatny = 376;
    static constexpr int kIkonaPriznak1 = 377;
    static constexpr int kIkonaPriznak2 = 378;
    // The personal number as text: the only sort kind that keeps it the first column.
    static constexpr int kTriditOsCisloText = 2;
    static constexpr int kDatovychSloupcu = 10;
    static constexpr int kUzivatelskychSloupcu = 5;
    // Rights: a clerk of own departments; a user who changes employees' data; the personal
    // data form as the employee's first screen.
    static constexpr quint8 kPravoUtvary = 0x02;
    static constexpr quint8 kPravoZapis = 0x20;
    static constexpr quint8 kPravoOsobni = 0x10;
    // At most so many periods are offered for the computed-period change.
    static constexpr int kMaxObdobi = 11;

    CUiVPracovView(IPracovViewDokument* dokument, const CBoFormKontext& kontext,
                   QWidget* parent = nullptr);

    // 1 enabled, 0 disabled, -1 not a command of this list.
    int GetCommandState(int prikaz) const;
    // Runs a command of the list; false when it is none of its commands.
    bool OnCommand(int prikaz);

    void OnNacistPracovnika();
    void OnZrusit(bool pomer);
    void OnZmenaObdobi();
    void OnNarokDovolene();
    // Evaluates the user columns again for every listed relation.
    void OnAktualizaceSloupcu();
    // "Definice sloupců" and what the user asked for when ending it.
    void OnSloupce();

    // The text of a user column for the relation of the open employee: the report variable of
    // the column evaluated for the relation month of the employee's current month and
    // formatted by the column's format code; empty without a variable or a relation month.
    // The variables are evaluated with the period state `stav`.
    static QString FormatColumnValue(CBoCasovyStav& stav, CBoMzdyStroj& stroj, quint16 cisloPp,
                                     const CAoColViewPrac& sloupec);

    // The icon of a row by its flags and state.
    static int GetIkona(const CAoDatabaseCache& radek);
    // The periods offered for the computed-period change: the firm's month states in their
    // order, at most kMaxObdobi.
    static QList<CAoObdobi> GetNabizenaObdobi(const CBoFormKontext& kontext);

protected:
    int GetStartIndex(int index) const override { return index; }
    bool IsLocatorEmpty(const CZulpasListLocator&) const override { return true; }
    bool IsLocatorRow(const CZulpasListLocator&, int, qint64) const override { return false; }
    bool IsRowBeforeLocator(const CZulpasListLocator&, int, qint64) const override { return false; }
    int MapColumn(int column) const override;
    void BuildColumns(int viewId) override;
    void FillRows(int viewId) override;
    void OnColumnResized(int column, int newSize) override;

private:
    // The commands that change employees' data.
    static bool IsZapis(int prikaz);
    bool IsJmenoPrvni() const;
    // The data-column index of a shown column.
    int GetTextIndex(int column) const;
    // The selected row becomes the cache's current entry; false without a selected row.
    bool VybratAktualni();
    bool MaAktualniPracovnika() const;
    void onSelectionChanged();
    // The refresh at the end of the commands that change data.
    void Obnovit();
    // Asks a Yes/No question; true for Yes.
    bool Zeptat(const QString& otazka, bool anoVychozi);
    // The employee the engine holds open is of another clerk's unit: he is closed, the command
    // refused with its message and the views refreshed; true then.
    bool OdmitnoutCiziUtvar(CBoMzdyStroj& stroj);

    IPracovViewDokument* m_pDokument;
    bool m_bStavim = false;
};
