#pragma once

#include "forms/CAoKontrolaData.h"
#include "payroll/rules/CAoFiltryNavesti.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class CDaoZulpasDataFirma;

// The controller of a user label: its name and note, and the item filters that decide which
// wage components it groups (the filters are edited in their own list and only read here).
// Saving writes the label row of the open firm; a new label takes the next free code.
class CBoKNavestiUzivWiz : public CAoKontrolaData
{
public:
    static constexpr int kMaxNazev = 70;
    static constexpr int kMaxPoznamka = 255;
    // Result codes; each is also the string-table id of its message.
    static constexpr int kChybaNazev = 16025;
    static constexpr int kChybaNazevExistuje = 16031;

    CBoKNavestiUzivWiz(void*, qint32 id, const CAoParamDDX& param);

    // A stored label: name, note and filters (the filters of the labels it refers to nested).
    void LoadNavesti(qint16 kod);

    // The check of a label's name before it is stored under `kod` (0 for a new label): 16025
    // for an empty name, 16031 for the name of another label of the firm or, when `cilove` is
    // given, for one of the names the labels of an import are being stored under; else 0.
    static int CheckNavestiUziv(CDaoZulpasDataFirma& data, qint32 firma, qint16 kod,
                                const QString& nazev, const std::vector<QString>* cilove);
    // Who is told the code of a label the controller stores as new (the UI state, which the
    // next label list or form opened takes it from).
    void SetNoveNavesti(std::function<void(qint16 kod)> vybrat) { m_vybrat = std::move(vybrat); }

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    qint16 GetKod() const { return m_kod; }
    const CAoFiltryNavesti& GetFiltry() const { return m_filtry; }

    QString m_nazev;
    QString m_poznamka;

private:
    qint16 m_kod = 0;
    CAoFiltryNavesti m_filtry;
    std::function<void(qint16)> m_vybrat;
};
