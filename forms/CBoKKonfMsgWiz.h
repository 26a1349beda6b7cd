#pragma once

#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>

class CAoStavMessage;
class CAoStavMessageList;

// The controller of one event message of the firm: a title, a description, a period of
// validity and an active flag. It works on the message list of the list view, which writes
// the differences to the database once the dialog is confirmed.
class CBoKKonfMsgWiz : public CAoKontrolaData
{
public:
    static constexpr int kChybaNazev = 15419;
    static constexpr int kChybaDatumy = 15241;

    CBoKKonfMsgWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new message of the logged-in user for the list.
    void InitNew(CAoStavMessageList& list, qint32 uzivatel);
    // The list's message with the number; false when the list has none.
    bool LoadZprava(CAoStavMessageList& list, qint16 cislo);

    int Validate(int mode) override;
    // The edited message takes the values under its number; a new one is numbered after the
    // last and put into the list. Nothing is written to the database here.
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // The date edits: the value, then the order of the two dates.
    int OnDatum(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // Both dates given and the end not after the start.
    bool IsPoradiDatChybne() const;

    qint32 m_cislo = 0;
    qint32 m_platnost = 1;
    qint32 m_typ = 1;
    qint32 m_uzivatel = 0;
    COleDateTime m_platiOd;
    COleDateTime m_platiDo;
    QString m_nazev;
    QString m_popis;

private:
    CAoStavMessageList* m_pList = nullptr;
    bool m_bEditace = false;
};
