#pragma once

// The payment store (ZSEST_PLATBY_CR, per firm and report user; no data code): the deduction
// and payment source owns the one that writes the run's payments and numbers them; the pages,
// media and exports make one over the same run scope to read them back. The firm's payment
// configuration, loaded with the firm, and the payment information it gives are read through
// the store as well; the bank connections stay with the run scope (CDBSestavy).

#include "db/recordsets/CAoPlatbaRadek.h"
#include "reports/stores/CAoPlatbaInfo.h"
#include "reports/stores/CAoPlatbaSkupina.h"
#include "reports/stores/SestavyUloziste.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CBoPlatbyKonfig;
class CDBSestavy;
class CDaoODBCRecordset;
template <class Vazba> class CDaoSestRadky;
struct VazbaPlatby;
class CDaoSqlText;

class CDBSestavyPlatby
{
public:
    explicit CDBSestavyPlatby(CDBSestavy& rozsah);
    CDBSestavyPlatby(const CDBSestavyPlatby&) = delete;
    CDBSestavyPlatby& operator=(const CDBSestavyPlatby&) = delete;
    ~CDBSestavyPlatby();

    // The firm's payment configuration loaded with the firm (empty before).
    CBoPlatbyKonfig& GetPlatbyKonfig() const;
    // The payment information of a payment code from the firm's configuration, or from the
    // unit's where it deviates.
    CAoPlatbaInfo GetPlatbaInfo(quint16 kod, qint32 vychoziSpojeni, qint32 vychoziPrijemce);
    CAoPlatbaInfo GetPlatbaInfoUtvar(quint16 kod, qint32 utvar, qint32 vychoziSpojeni,
                                     qint32 vychoziPrijemce);
    // The tax office of advance tax (payment code 3000) and of tax withheld at the special rate
    // (3001) for a department, the firm's tax office when neither it nor the firm names one.
    qint32 GetFuorgZalohova(qint32 utvar) const;
    qint32 GetFuorgSrazkova(qint32 utvar) const;
    // The working days a payment of the code moves after the pay day for the department.
    qint32 GetPosunDnuPlatby(quint16 kod, qint32 utvar) const;

    // ---- the run's writes ----
    // Empties the report user's payments and opens the table for the run.
    void BeginPlatby();
    // Writes one payment unless the skip rule drops it; ways 3 and 5 have their bank
    // connection checked first. A failing check outside a pay run shows why and throws
    // CNotSupportedException: the run is abandoned, the rows written so far stay.
    void InsertPlatba(CAoPlatbaRadek& platba);
    // Why a bank transfer cannot be paid (an invalid account or a symbol that is not digits
    // within its ten places), naming the payee and the account; empty when it can be, and for
    // the other ways.
    QString OveritPlatbu(const CAoPlatbaRadek& platba) const;
    // Ends the run: numbers all payments, the control list and the collective payment orders,
    // which it cuts at `maxPolozek` items and (above one item) `maxCastka` crowns (0: no
    // limit).
    void FinishPlatby(qint32 maxPolozek, qint32 maxCastka);
    // The stored method of a way of payment: 0, 1, 2 or 100.
    static quint8 ZpusobUlozeni(quint8 zpusob);
    // Whether the skip rule keeps an item.
    static bool IsPlatbaZapsana(const CAoPlatbaRadek& platba);
    // Whether the row is a transfer to a bank account (ways 3 and 5, and 100 of the orders).
    static bool IsPrevod(const CAoPlatbaRadek& platba);

    // ---- readers ----
    // Rows whose `sloupec` lies in the range, in its order.
    void OpenPlatbyRozsah(qint32 od, qint32 do_, const QString& sloupec);
    // Every row of the range keyed by `klic` (the first row of a repeated value wins).
    void ReadPlatbyRozsah(std::map<qint32, CAoPlatbaRadek>& platby, const QString& klic);
    // The same for a range of several groups (`skupina` the range's column): the rows of each
    // value of it apart, as a range of that value alone gives them.
    void ReadPlatbyRozsahSkupin(std::map<qint32, std::map<qint32, CAoPlatbaRadek>>& skupiny,
                                const QString& skupina, const QString& klic);
    void ClosePlatbyRozsah();
    // The rows of the collective payment orders `od` to `do_` by order and position, as a range
    // of group_hprikazy read by ReadPlatbyRozsahSkupin keyed by poz_prikazy gives them, but on
    // the desktop kind with only what a bank's file of the orders is made of: the advice, both
    // dates (of each order's first row alone), the payer's account and bank, the amount, the
    // fee and the method, the payee's account, bank and symbols, and the order and position
    // (the other members stay empty).
    void ReadPlatbyHPrikazy(qint32 od, qint32 do_,
                            std::map<qint32, std::map<qint32, CAoPlatbaRadek>>& prikazy);
    // The payment-order rows of a payment medium, by order position.
    void OpenPlatbyPlMedium(qint32 medium);
    // A collecting medium's rows (`vsechny`), else the rows that transfer its total.
    void OpenPlatbySbMedium(qint32 medium, bool vsechny);
    // The rows of one branch of a collecting medium.
    void OpenPlatbyPobocka(qint32 medium, const QString& pobocka);
    // The cursor's next row; false at the end. Priority and employee stay as they were.
    bool ReadPlatbaDalsi(CAoPlatbaRadek& platba);
    void ClosePlatbyCursor();
    // The first row of the code; without one the item stays.
    void ReadPlatbaKod(qint32 kod, CAoPlatbaRadek& platba);
    // The branches of a collecting medium.
    void ListPlatbyPobocky(qint32 medium, QStringList& pobocky);
    // The payment orders grouped by currency, medium, priority, due date, debited account,
    // method and code, by their smallest position of `sloupec`.
    void OpenPlatbyPrikazy(const QString& sloupec, const CDaoSqlText& podminka);
    bool ReadPlatbyPrikaz(CAoPlatbaRadek& platba, qint32& pocet);
    // The amount and fee sums of the order that the item's key names.
    std::pair<qint32, qint32> SumPlatbyPrikaz(const CAoPlatbaRadek& klic);
    // The collective payment orders with their counts and sums.
    void OpenPlatbySkupiny();
    bool ReadPlatbySkupina(CAoPlatbaRadek& platba);
    void CloseSouhrn();
    // Count, sums and first position per currency, method and code, in that order.
    void ListPlatbyDruhy(std::vector<CAoPlatbaSkupina>& skupiny);
    // The order of the rows of a collecting account: branch, parts of the account, symbol.
    QString PoradiSbernehoUctu() const;

private:
    CDBSestavy& rozsah() const { return m_zaklad.GetRozsah(); }
    void cislujPlatby(const QString& sloupec, const QString& podminka, const QString& trideni,
                      bool prikazy, qint32 maxPolozek, qint32 maxCastka);
    void openPlatbyUcty(const CDaoSqlText& filtr);
    void ctiPlatbu(const CDaoSestRadky<VazbaPlatby>& rs, CAoPlatbaRadek& platba) const;
    // Each row of the open range with its value of `klic` in its position.
    void ctiRozsah(const QString& klic,
                   const std::function<void(CDaoSestRadky<VazbaPlatby>&, CAoPlatbaRadek&&)>& radek);
    CAoPlatbaInfo platbaInfo(quint16 kod, qint32 spojeniId, quint8 zpusob, qint32 splatDny,
                             quint16 priorita, qint32 prijemce);

    SestavyUlozisteZaklad m_zaklad;
    // The run's write slot and the provisional position of its next row; the readers' range,
    // cursor and aggregate slots.
    std::unique_ptr<CDaoSestRadky<VazbaPlatby>> m_platbyZapis;
    qint32 m_platbaPozice = -1;
    std::unique_ptr<CDaoSestRadky<VazbaPlatby>> m_platbyRozsah;
    std::unique_ptr<CDaoSestRadky<VazbaPlatby>> m_platbyKurzor;
    std::unique_ptr<CDaoODBCRecordset> m_platbySouhrn;
};
