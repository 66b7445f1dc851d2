#pragma once
// The game's realtime client: an engine system polled at the start of every
// frame. It connects to the relay, keeps the room's state (code, role, players),
// runs named remote calls on networked views (the sender's own copy at once,
// inside the send, then the other phone's when it arrives), loads the host's
// scenes on the guest and tells listeners about every change. The role of a
// call's sender is the relay's, never the caller's word.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/net/connection.hpp"
#include "engine/system.hpp"

namespace engine::net {

enum class ClientState { Disconnected, Connecting, Connected, InRoom, Disconnecting };
const char* state_name(ClientState s);

struct Call {
    std::string view, name;
    Args args;
    Role sender = Role::None;
    bool local = false;  // this phone sent it
};

// Service notices, delivered between frames. Components register in on_enable
// and leave in on_disable (NetListenerComponent does both).
class NetListener {
public:
    virtual ~NetListener() = default;
    virtual void on_connected() {}
    virtual void on_lobby_joined() {}
    virtual void on_join_failed(Refusal /*why*/, bool /*random*/) {}
    virtual void on_create_failed(Refusal /*why*/) {}
    virtual void on_room_joined() {}
    virtual void on_left_room() {}
    virtual void on_player_entered(const std::string& /*nickname*/) {}
    virtual void on_player_left(const std::string& /*nickname*/) {}
    virtual void on_room_state() {}
    virtual void on_disconnected(Cause /*cause*/) {}
};

class NetView;

class NetClient : public System {
public:
    static NetClient& of(Engine& e);  // added on first use
    static NetClient* find(Engine& e) { return e.system<NetClient>(); }
    ~NetClient() override;

    // Where the relay is: the command line's --relay, else the "RelayAddress" setting, else loopback.
    void set_address_override(std::string address) { address_override_ = std::move(address); }
    std::string address() const;
    void set_fingerprint(std::string f) { fingerprint_ = std::move(f); }
    const std::string& fingerprint() const { return fingerprint_; }
    void set_options(ConnectionOptions o) { options_ = o; }
    // Tests wait for the socket a little each frame instead of spinning.
    void set_poll_wait_ms(int ms) { poll_wait_ms_ = ms; }

    // Starts connecting; false when already connected or the address is bad
    // (then on_disconnected follows with the cause).
    bool connect();
    void disconnect();
    void join_lobby();  // on_lobby_joined follows once connected

    // The nickname (cleaned to what the relay takes); sent at once when connected.
    void set_nickname(std::string_view nickname);
    const std::string& nickname() const { return nickname_; }
    // The user set a nickname since the game started (else nickname() is the default).
    bool nickname_chosen() const { return nickname_chosen_; }

    void join_random();
    void create_room(bool visible);
    void join_room(std::string_view code);
    void leave_room();
    void set_room_open(bool open);  // host only

    ClientState state() const { return state_; }
    bool connected() const { return state_ == ClientState::Connected || state_ == ClientState::InRoom; }
    bool in_room() const { return state_ == ClientState::InRoom; }
    bool is_host() const { return in_room() && role_ == Role::Host; }
    Role role() const { return role_; }
    const std::string& room_code() const { return room_code_; }
    int players() const { return players_; }
    int max_players() const { return capacity_; }
    bool room_open() const { return room_open_; }
    bool room_visible() const { return room_visible_; }
    Cause last_cause() const { return last_cause_; }

    // The scene that loads on the guest when the host loads one.
    void set_scene_sync(bool on) { scene_sync_ = on; }
    bool scene_sync() const { return scene_sync_; }
    // Host only: loads the scene at this place on both phones (false otherwise).
    bool load_scene(int place);

    // A remote call to both phones: runs on this phone's view at once, then
    // travels. Refused (false, a log line) outside a room or when the check says no.
    bool call(std::string_view view, std::string_view name, Args args = {});

    // Every call, sent or received, passes this check before its handler runs.
    using CallCheck = std::function<bool(const Call&, std::string& why)>;
    void set_call_check(CallCheck check) { check_ = std::move(check); }
    const CallCheck& call_check() const { return check_; }

    void add_listener(NetListener* l);
    void remove_listener(NetListener* l);

    void frame_begin(Engine& e) override;
    void scene_loaded(Engine& e) override;
    int priority() const override { return -100; }

private:
    void handle(const Message& m);
    void closed(Cause cause);
    void dispatch(const Call& c);
    void clear_room();
    template <class F>
    void notify(F f);

    Engine* engine_ = nullptr;
    std::unique_ptr<Connection> conn_;
    ConnectionOptions options_;
    std::string address_override_, fingerprint_ = "none", nickname_ = "Player";
    bool nickname_chosen_ = false;
    int poll_wait_ms_ = 0;
    ClientState state_ = ClientState::Disconnected;
    Cause last_cause_ = Cause::None;
    bool lobby_pending_ = false, random_pending_ = false;
    Role role_ = Role::None;
    std::string room_code_;
    int players_ = 0, capacity_ = room_capacity;
    bool room_open_ = false, room_visible_ = false;
    bool scene_sync_ = false;
    uint32_t loaded_step_ = 0;  // the room step of the scene this phone shows
    bool load_pending_ = false;
    uint32_t pending_step_ = 0;
    std::vector<CallIn> early_;  // calls for the scene this phone is loading
    CallCheck check_;
    std::vector<NetListener*> listeners_;
};

// A networked view: the handlers of one scene object's remote calls, by name.
// Both phones build the same view name, so a call reaches the same handler.
class NetView : public Component {
public:
    std::string view_name;
    using Handler = std::function<void(const Call&)>;
    void on(std::string name, Handler h);
    // To all: runs here at once, then on the other phone.
    bool rpc(std::string_view name, Args args = {});
    // The view belongs to the host: true on the host's phone.
    bool is_mine() const;
    bool handles(std::string_view name) const;
    void run(const Call& c) const;

private:
    std::vector<std::pair<std::string, Handler>> handlers_;
};

// A component that hears the client's notices while it is enabled.
class NetListenerComponent : public Component, public NetListener {
public:
    void on_enable() override;
    void on_disable() override;
    ~NetListenerComponent() override;
    NetClient& net() const;

private:
    bool registered_ = false;
};

}  // namespace engine::net
