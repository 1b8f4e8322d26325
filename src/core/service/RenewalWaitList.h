#pragma once

#include <QList>
#include <QPointer>

class GatewayModel;

// The models waiting for one token renewal, in the order they asked. The token renewal keeps
// one: a model asking while the sign-in runs joins the list rather than replacing the first,
// so no waiting call is lost.
//
//     void LoginModel::getNewToken(GatewayModel* waiting) {
//         if (m_waiting.add(waiting))
//             signInAgain();               // one sign-in for all of them
//     }
//     // after the new token is stored: m_waiting.renewed();  on failure: m_waiting.failed();
class RenewalWaitList {
public:
    // True when model is the first to wait: the caller starts the sign-in then, and only then.
    bool add(GatewayModel* model);
    // Every waiting model's refreshToken(), in order; the list is empty afterwards.
    void renewed();
    // Every waiting model drops the calls that waited; the list is empty afterwards.
    void failed();

    bool isEmpty() const { return m_models.isEmpty(); }
    qsizetype size() const { return m_models.size(); }

private:
    QList<QPointer<GatewayModel>> takeAll();

    QList<QPointer<GatewayModel>> m_models;
};
