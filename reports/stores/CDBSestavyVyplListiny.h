#pragma once

// The store of the payout lists (ZSEST_VYPL_LISTINY, keyed by the printed list's code), per
// firm and report user: the payout, advances and pay-slip sources write the amounts, the
// printed lists read them back. A store keeps the list of its source open for writing from its
// open to its close; each source holds its store for the run.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

class CAoSestParam;
class CDBSestavy;
class CDaoODBCRecordset;
class COleDateTime;

class CDBSestavyVyplListiny
{
public:
    explicit CDBSestavyVyplListiny(CDBSestavy& rozsah);
    CDBSestavyVyplListiny(const CDBSestavyVyplListiny&) = delete;
    CDBSestavyVyplListiny& operator=(const CDBSestavyVyplListiny&) = delete;
    ~CDBSestavyVyplListiny();

    // Each opens (and empties) the report user's rows of its list codes: 20 the advances
    // list; 16 the payout list with 21 and 32; 32; 33 the receipt list of pay slips. All but
    // list 20 do nothing when open.
    void OpenVyplListiny20();
    void OpenVyplListiny16();
    void OpenVyplListiny32();
    void OpenVyplListiny33();
    void CloseVyplListiny20();
    void CloseVyplListiny16();
    void CloseVyplListiny32();
    void CloseVyplListiny33();
    // One amount (whole crowns) of the engine's open employee, with the employee's name and
    // personal number and the group of the report's sort choice; nothing for 0. A failure,
    // also a list that is not open, is passed on.
    void AddVyplListina20(qint16 kod, const CAoSestParam* param, qint32 castka,
                          const COleDateTime& datum, quint8 zpusob);
    void AddVyplListina16(qint16 kod, const CAoSestParam* param, qint32 castka,
                          const COleDateTime& datum, quint8 zpusob);
    void AddVyplListina33(qint16 kod, const CAoSestParam* param, qint32 castka,
                          const COleDateTime& datum, quint8 zpusob);
    // The group of the open employee's month by the sort choice (`tridit`): 1 (or no
    // parameters) department, 2 cost centre, 3 its division, 4 activity, 5 job order, 6
    // activity under the cost centre's text; any other choice the department without texts.
    struct SkupinaListiny
    {
        qint32 id = 0;
        QString text1;
        QString text2;
    };
    SkupinaListiny GetSkupinaListiny(const CAoSestParam* param);
    // The rows of a list code ordered by group text and name, each as "\n"-ended lines: group
    // id, the currency line of the group, personal number, name, the way's text, amount, date,
    // then the group texts.
    void LoadVyplListiny(QStringList& radky, qint16 kod);

private:
    void addVyplListina(const CDaoODBCRecordset* slot, qint16 kod, const CAoSestParam* param,
                        qint32 castka, const COleDateTime& datum, quint8 zpusob);

    CDBSestavy* m_rozsah;
    // The list the store's source writes, open for writing from its open to its close.
    std::unique_ptr<CDaoODBCRecordset> m_slot;
};
