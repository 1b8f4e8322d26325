#pragma once

#include "core/service/GatewayModel.h"
#include "IZantModel.h"

class ITokenRenewal;

// The web ordering view's singleton: whether its web view has had its first page, and the
// renewal of an aged sign-in token. It sends no request of its own; the sign-in model renews
// the token for it and then calls refreshToken(), which tells the view.
class ZantModel : public GatewayModel, public IZantModel {
    Q_OBJECT
    Q_PROPERTY(bool isWebViewCreated READ isWebViewCreated WRITE setWebViewCreated NOTIFY
                   isWebViewCreatedChanged)
public:
    using GatewayModel::GatewayModel;

    void wire(Context& context) override;

    bool isWebViewCreated() const override { return m_webViewCreated; }
    void setWebViewCreated(bool created) override;

    // Signs in again with the stored credentials; AppEvent::TOKEN_UPDATED follows on success.
    void getNewToken();
    void refreshToken() override;

Q_SIGNALS:
    void isWebViewCreatedChanged();

private:
    ITokenRenewal* m_tokenRenewal = nullptr;
    bool m_webViewCreated = false;
    // Set by the first renewal asked for here: only then does refreshToken tell the view.
    bool m_renewalAsked = false;
};
