#pragma once

#include "common/CAoVeta.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QtGlobal>

class CAoKontrolaData;

// The organisation block of a form: the texts and codes of one organisation row (ORGANIZACE)
// and, from its kind, which fields the kind uses and which are required. The block never
// writes the row; its host does. The two option flags are the form's view of bits 0 and 1 of
// the information word and reach it only through StoreInfoOrg.
class CAoKSrazkaOData
{
public:
    // Item 0 of the user code lists of districts (kind 18) and of states (kind 2).
    static constexpr quint16 kOkresNezadan = 18 * 256;
    static constexpr quint16 kStatNezadan = 2 * 256;

    // Result codes of the kind checks; each is also the id of its message.
    static constexpr int kChybiJmeno = 15003;
    static constexpr int kChybiNazev = 15303;
    static constexpr int kChybiKod = 15304;
    static constexpr int kChybiZkratka = 15305;
    static constexpr int kChybiMisto = 15308;
    static constexpr int kChybiSprava = 15449;

    CAoKSrazkaOData() { CAoKSrazkaOData::Reset(); }
    CAoKSrazkaOData(const CAoKSrazkaOData&) = default;
    CAoKSrazkaOData& operator=(const CAoKSrazkaOData&) = default;
    virtual ~CAoKSrazkaOData() = default;

    // The defaults: kind 0, texts empty, every switch on but the place-required one.
    virtual void Reset();
    // The usage switches of the kind; the option flags stay.
    void SetDruh(quint8 kind);
    // A new organisation of the kind with the name.
    void NewOrganizace(quint8 kind, const QString& name = {});
    // The organisation fields of an exchange record, counted from `prvni`: name +3, place +4,
    // short name +5, accounting code +6, code +7, tax number +8. A health insurer whose code
    // the built-in list knows (in the context's period in use) takes the list's name, short
    // name and code.
    void ImportOrganizace(quint8 kind, const CAoVeta& veta, int prvni,
                          const CBoFormKontext& kontext);
    // The stored row of the context's firm; a missing row keeps the texts but takes the id.
    void LoadOrganizace(qint32 org, const CBoFormKontext& kontext);
    // The kind's checks: 0 or the first failing code.
    int CheckUdaje() const;
    // 0 in the controller's delete mode, else CheckUdaje.
    int Validate(const CAoKontrolaData& kontroler) const;
    // Folds the option flags into bits 0 and 1 of the information word (other bits kept),
    // unless the controller is read-only or in delete mode.
    void StoreInfoOrg(const CAoKontrolaData& kontroler);
    int Clear()
    {
        Reset();
        return 0;
    }

    QString dic;
    qint32 info_org = 0;
    quint8 druh = 0;
    QString ico_kod;
    QString nazev;
    QString misto;
    qint32 org_id = 0;
    QString ucetni_kod;
    QString zkratka;
    quint16 okres_kod = kOkresNezadan;
    quint16 stat_kod = kStatNezadan;
    // The kind's usage switches (bound to controls as 0/1 words).
    qint32 m_bAdresa = 1;
    qint32 m_bBanka = 1;
    qint32 m_bKod = 1;
    qint32 m_bZkratka = 1;
    qint32 m_bIcoDic = 1;
    qint32 m_bMistoPovinne = 0;
    // Bit 0 (health insurer: export to the insurers' portal) and bit 1 (the firm: a natural
    // person) of the information word.
    qint32 m_bVolba1 = 0;
    qint32 m_bVolba2 = 0;
};
