// The request side of the game protocol and the listener registry.
//
// One static operation per client message builds its packet and hands it to
// SocketController::send. Listeners register per message type; dispatch()
// hands every listener of a packet's type its own reading copy (the body from
// its first byte). Dispatch walks a snapshot of the type's listeners: one
// added during the walk waits for the next packet, one removed during it is
// not called. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;
class NetPackageListener;
class Request;

class SendHandler {
public:
    // Listener registry.
    static void addListener(uint16_t type, NetPackageListener* listener);
    static void removeListener(uint16_t type, NetPackageListener* listener);
    static void removeListenerFromAll(NetPackageListener* listener);
    static void dispatch(NetPackage* packet);
    static size_t listenerCount(uint16_t type);

    static void sendRequest(Request* request);
    static void sendEmptyMessage(uint16_t type);

    // Account module 0x10.
    static void sendLogin(uint8_t loginKind, const std::string& userName,
                          const std::string& passwordOrToken, uint32_t osType,
                          uint32_t versionNumber, uint16_t channelId, const std::string& deviceId);
    static void sendRegister(const std::string& account, const std::string& password,
                             uint16_t channelId, const std::string& deviceId, uint8_t tutorialTried);
    static void sendSelectServer(const std::string& userName, uint32_t serverNumber, uint32_t serverId);
    static void sendChangePassword(const std::string& account, const std::string& oldPassword,
                                   const std::string& newPassword, const std::string& newPasswordAgain);
    static void sendCheckAccountName(const std::string& accountName);
    static void sendCheckPassword(const std::string& password);
    static void sendBindPhone(const std::string& account, const std::string& password,
                              const std::string& phoneNumber);
    static void sendVerifyBindPhone(const std::string& account, const std::string& password,
                                    const std::string& verificationCode);
    static void sendUnbindPhone(const std::string& account, const std::string& password,
                                const std::string& phoneNumber);
    static void sendVerifyUnbindPhone(const std::string& account, const std::string& password,
                                      const std::string& verificationCode);
    static void sendRequestSmsCode(const std::string& phoneNumber);
    static void sendDeviceInfo(const std::string& deviceId);
    static void sendUpdateCheck(uint32_t versionNumber, uint32_t osType, uint16_t channelId);
    static void sendReconnectLogin(const std::string& userName, uint32_t serverNumber,
                                   uint32_t serverId, uint64_t loginTime, const std::string& sign,
                                   uint32_t osType, uint16_t channelId, uint32_t svnNumber,
                                   const std::string& deviceId);

    // Link module 0x11.
    static void sendHeartbeat();

    // Role module 0x20. withSecondInput: the channel sends the creation
    // scene's second input (the regional, default-app and App Store channels).
    static void CreateRole(uint32_t serverId, const std::string& userName,
                           const std::string& roleName, uint8_t race, uint8_t profession,
                           uint8_t gender, uint8_t nameFromServer, bool withSecondInput,
                           const std::string& secondInput);
    static void sendGetRoleList(uint32_t serverId, const std::string& userName);
    static void sendDeleteRole(uint32_t roleId, uint32_t serverId);
    static void sendEnterGame(const std::string& userName, const std::string& serverTicket,
                              uint32_t serverId, const std::string& deviceId, uint32_t osType,
                              uint32_t channelId);
    static void sendLogout();
    static void sendEnterSlicedDownload();
    static void sendBackToRoleSelect();
    static void sendServerLogin(const std::string& userName, const std::string& serverTicket);
    // The server id comes from the login record.
    static void sendCheckRoleName(const std::string& roleName);
    static void sendLeaveServer();

    // Role creation queries and the timer report.
    static void sendRandomRoleNameQuery();
    static void sendRaceSuggestionQuery();
    static void sendTickReport(double elapsedSeconds);
};

}  // namespace quorvel
