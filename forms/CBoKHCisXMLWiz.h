#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>

class CAoKontrolaPrvek;

// The controller of the classification picker: the entry chosen in the tree (code, text and
// short name, which the caller takes after the dialog was confirmed) and the two search fields.
// Nothing is stored; the caller keeps the chosen code in its own controller.
class CBoKHCisXMLWiz : public CAoKontrolaData
{
public:
    CBoKHCisXMLWiz(void*, qint32 id, const CAoParamDDX& param);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The two search fields take their value only; the dialog searches as they change.
    int OnPole(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    QString m_zkratka;
    QString m_text;
    QString m_kod;
    QString m_hledanyText;
    QString m_kodZadany;
};
