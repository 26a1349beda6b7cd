#pragma once

#include "common/Datum.h"
#include "forms/CAoKontrolaData.h"
#include "platform/COleDateTime.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CAoPracPomerS;
class CBoMzdyStroj;

// The controller of the duplicate relation: an imported relation of the open employee beside
// one of the employee's relations that may be the same one, and the relation that merging the
// two would give. It proposes the answer (insert as new, merge, or skip) and whether the clerk
// must be asked; nothing is edited, checked or saved here.
class CBoKDuplppWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdPosuvnik = 2048;
    static constexpr int kIdOpravit = 2332;
    // The answers: insert the relation as a new one, merge it into the one shown, skip it.
    static constexpr int kVlozit = 1;
    static constexpr int kSpojit = 7;
    static constexpr int kPreskocit = 2;
    // How the merged relation is made: the new values, the stored ones, or both combined.
    static constexpr qint32 kOpravitNovymi = 0;
    static constexpr qint32 kPonechatPuvodni = 1;
    static constexpr qint32 kKombinovat = 2;

    // One relation column: description, start and end, the kind code and its text.
    struct Pomer
    {
        QString popis;
        COleDateTime zacatek = InitDatumNull();
        COleDateTime konec = InitDatumNull();
        quint8 druh = 0;
        QString druhText;
    };

    CBoKDuplppWiz(void*, qint32 id, const CAoParamDDX& param);

    // The employee open in the engine, the imported relation and the numbers of the employee's
    // relations that may be the same; the first of them is shown, and the answer proposed.
    void LoadDuplicita(CBoMzdyStroj& stroj, const CAoPracPomerS& novy,
                       const QList<quint16>& kandidati);

    int ValidateChildren(int) override { return 0; }
    int SaveChildren(int) override { return 0; }
    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override;
    int ClearResults() override;
    // The relation at the index, when the index changed since the last load, and the merge.
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // The merge-mode radio buttons: the merged column follows the chosen mode.
    int OnSlouceni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The merged relation of the new and the shown one by the merge mode.
    void Sloucit();
    // The relation number shown (0 none).
    quint16 GetVybrany() const;

    qint32 m_index = 1;
    qint32 m_pocet = 1;
    QString m_pocetText;
    QString m_rodneCislo;
    QString m_prijmeni;
    QString m_jmeno;
    QString m_titulPred;
    QString m_titulZa;
    Pomer m_novy;
    Pomer m_existujici;
    Pomer m_slouceny;
    qint32 m_slouceni = kOpravitNovymi;
    int m_odpoved = kVlozit;
    bool m_zeptat = true;

private:
    void NacistExistujici(qint32 index);
    static Pomer ZPomeru(const CAoPracPomerS& pomer, const CAoObdobi& obdobi);

    CBoMzdyStroj* m_pStroj = nullptr;
    QList<quint16> m_kandidati;
    qint32 m_nacteny = 0;
};
