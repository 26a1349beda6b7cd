#pragma once

#include "forms/CBoKSrazkaVyWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiKSrazkaCilPpg.h"

#include <QList>
#include <QtGlobal>

class CAoKSrazkaSData;

// The only page of a deduction paid to a payee such as an insurer or a pension fund: the
// payee block with the note, "Trvale" (shown, not changed here) and the four cost objects.
// Other components get the empty generic template.
class CUiKSrazkaVyPpg : public CUiKSrazkaCilPpg
{
public:
    static constexpr int kIdd = 14081;
    static constexpr int kIddVychozi = 14006;

    CUiKSrazkaVyPpg(quint16 kod, CAoKSrazkaSData* data, QList<CUiXKontrolaPpg*>* stranky,
                    const CBoFormKontext& kontext);

    static int GetDialogId(quint16 kod, const CBoFormKontext& kontext);

    CBoKSrazkaVyWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;

protected:
    CBoKSrazkaWiz& GetSrazkaWiz() override { return m_mapa.GetData(); }

private:
    CBoKontrolaMapa<CBoKSrazkaVyWiz, CAoKSrazkaSData> m_mapa;
};
