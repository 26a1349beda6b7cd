#pragma once

#include "common/CAoSBMediaNavesti.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CZuFormat.h"
#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"

#include <QString>
#include <QtGlobal>
#include <memory>

// The controller of the record-layout item form: one field of a medium's record layout with
// its position, label, constant or prefix, format, export options and transcript column. An
// edited item is changed in place in its caller's vector; a new item is built in the
// controller, and the caller inserts it into its group. Nothing is written to the database:
// the layout is stored with its medium.
class CBoKVetnapolozkaWiz : public CAoKontrolaData
{
public:
    static constexpr int kIdSkupina = 2469;
    static constexpr int kIdPoradi = 2468;
    static constexpr int kIdDelka = 2463;
    static constexpr int kIdPevnaDelka = 2467;
    static constexpr int kIdNavesti = 2466;
    static constexpr int kIdKonstanta = 2465;
    static constexpr int kIdFormat = 2464;
    static constexpr int kIdZarovnaniExportu = 2460;
    static constexpr int kIdPrefix = 2472;
    static constexpr int kIdCrLf = 2462;
    static constexpr int kIdUvozovky = 2458;
    static constexpr int kIdBezOddelovace = 2459;
    static constexpr int kIdNadpis = 2470;
    static constexpr int kIdSirkaSloupce = 2471;
    static constexpr int kIdZarovnaniSloupce = 2461;

    // Labels with a meaning of their own: a constant text, and a field left empty.
    static constexpr qint32 kNavestiKonstanta = 1;
    static constexpr qint32 kNavestiPrazdna = 93;
    // "Mezery vpravo", what an item without a fixed length is aligned by.
    static constexpr qint32 kMezeryVpravo = 3;

    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaKonstanta = 15414;
    static constexpr int kChybaNavesti = 15415;
    static constexpr int kChybaPoradi = 15418;
    static constexpr int kChybaPoradiNova = 15420;
    static constexpr int kChybaPoradiUpravena = 15421;
    static constexpr int kChybaDelkaKonstanty = 15423;

    CBoKVetnapolozkaWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new item proposed at the end of its group (`dalsi` = the group's item count + 1).
    void InitNew(quint8 skupina, qint32 dalsi, qint32 medium, qint32 druhMedia);
    // An item of the caller's vector, changed in place by Save.
    void InitFromPolozka(CAoVetnaPolozka& polozka, qint32 dalsi);

    bool IsNova() const { return m_upravovana == nullptr; }
    // What Save built for a new item; the caller inserts it after confirmation.
    const CAoVetnaPolozka& GetNovaPolozka() const { return m_nova; }
    // The label catalogue of the medium kind (none before an Init).
    const CAoSBMediaNavesti* GetNavesti() const { return m_navesti.get(); }

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Rule callbacks: each acts only when the control's value was taken over.
    int OnNavestiChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnKonstantaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPevnaDelkaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    qint32 m_medium = 0;
    quint16 m_skupina = 0;
    quint8 m_poradi = 0;
    quint16 m_delka = 0;
    qint32 m_pevnaDelka = 1;
    qint32 m_navestiKod = 0;
    QString m_konstanta;
    qint32 m_format = 0;
    qint32 m_zarovnaniExportu = 1;
    QString m_prefix;
    qint32 m_crLf = 0;
    qint32 m_uvozovky = 0;
    qint32 m_bezOddelovace = 0;
    QString m_nadpis;
    quint16 m_sirkaSloupce = 0;
    quint16 m_zarovnaniSloupce = 1;
    qint32 m_druhMedia = 0;
    bool m_obnovitFormaty = false;
    qint32 m_dalsi = 0;

private:
    void naplnitFormaty(CAoKontrolaPrvek& prvek);

    CAoVetnaPolozka* m_upravovana = nullptr;
    CAoVetnaPolozka m_nova;
    std::unique_ptr<CAoSBMediaNavesti> m_navesti;
    CZuFormat m_formaty;
};
