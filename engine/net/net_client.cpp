/*
 * Turns the game's requests into frames, and the relay's frames into room state and listener
 * calls. connect() makes the Connection, frame_begin() polls it, and handle() updates the state
 * before it notifies anyone. Calls end in dispatch(), which runs them on a view. Scenes are
 * matched by step number: a load sets pending_step_, and scene_loaded() makes it the current step
 * and reports it to the relay. Calls that arrive for the scene still loading wait in early_ until
 * then.
 */
#include "engine/net/net_client.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/settings.hpp"

namespace engine::net {

namespace {
// Joins several lambdas into one visitor. An overload for the exact message type beats the generic
// auto one, which is left with the types that have no lambda of their own.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;
}  // namespace

const char* state_name(ClientState s) {
    switch (s) {
        case ClientState::Disconnected: return "disconnected";
        case ClientState::Connecting: return "connecting";
        case ClientState::Connected: return "connected";
        case ClientState::InRoom: return "in room";
        case ClientState::Disconnecting: return "disconnecting";
    }
    return "?";
}

NetClient& NetClient::of(Engine& e) {
    if (auto* c = e.system<NetClient>()) return *c;
    auto& c = e.add_system<NetClient>();
    // Set at once, so address() can read the settings even if connect() comes before the first
    // frame_begin().
    c.engine_ = &e;
    return c;
}

NetClient::~NetClient() {
    if (conn_ && conn_->ready()) {
        conn_->close();
        // One round of servicing lets ENet send the goodbye before the socket goes; the relay's
        // answer is not waited for.
        conn_->poll(0);
    }
}

// The override comes first, then the RelayAddress setting, then the built-in default. An empty
// string counts as not set.
std::string NetClient::address() const {
    if (!address_override_.empty()) return address_override_;
    if (engine_) {
        std::string s = engine_->settings().get_string("RelayAddress");
        if (!s.empty()) return s;
    }
    return default_relay_address;
}

bool NetClient::connect() {
    if (state_ != ClientState::Disconnected) return false;
    conn_ = std::make_unique<Connection>(options_);
    last_cause_ = Cause::None;
    std::string where = address();
    if (!conn_->open(where, Hello{protocol_version, fingerprint_, nickname_})) {
        // A null conn_ in state Connecting is the mark frame_begin() looks for: it calls closed()
        // with last_cause_, so listeners hear of the failure as well as the caller.
        conn_.reset();
        // Said on the next poll, as any other answer.
        state_ = ClientState::Connecting;
        last_cause_ = Cause::ConnectTimeout;
        lobby_pending_ = false;
        return false;
    }
    log::line("Network: connecting to " + where);
    state_ = ClientState::Connecting;
    return true;
}

void NetClient::disconnect() {
    if (state_ == ClientState::Disconnected || state_ == ClientState::Disconnecting) return;
    if (!conn_) {
        // There is no connection to say goodbye on, as after a connect() that failed and is not
        // yet reported, so it ends here. Otherwise closed() runs when a later poll brings the
        // Closed.
        closed(Cause::ClientLeft);
        return;
    }
    state_ = ClientState::Disconnecting;
    conn_->close();
}

void NetClient::join_lobby() {
    // Nothing is sent to the relay; the next frame_begin() answers with on_lobby_joined().
    if (connected()) lobby_pending_ = true;
}

void NetClient::set_nickname(std::string_view nickname) {
    std::string clean = clean_nickname(nickname);
    // If cleaning leaves nothing, the old nickname stays.
    if (clean.empty()) return;
    nickname_ = clean;
    nickname_chosen_ = true;
    if (connected()) conn_->send(SetNickname{nickname_});
}

void NetClient::join_random() {
    if (state_ != ClientState::Connected) return;
    // Lets on_join_failed() tell a refused random join from a refused join by code.
    random_pending_ = true;
    conn_->send(JoinRandom{});
}

void NetClient::create_room(bool visible) {
    if (state_ != ClientState::Connected) return;
    random_pending_ = false;
    conn_->send(CreateRoom{visible});
}

void NetClient::join_room(std::string_view code) {
    if (state_ != ClientState::Connected) return;
    random_pending_ = false;
    conn_->send(JoinRoom{std::string(code)});
}

void NetClient::leave_room() {
    if (state_ != ClientState::InRoom) return;
    // The state stays InRoom until the relay answers with RoomLeft.
    conn_->send(LeaveRoom{});
}

void NetClient::set_room_open(bool open) {
    if (!is_host()) return;
    // Set without waiting for the relay; the next RoomState overwrites it with the relay's own
    // value.
    room_open_ = open;
    conn_->send(SetRoomOpen{open});
}

bool NetClient::load_scene(int place) {
    if (!is_host() || !engine_) return false;
    // The scene is loaded here first, so a place that cannot be loaded is never announced to the
    // others.
    if (!engine_->scenes().load(place)) return false;
    conn_->send(LoadScene{place});
    load_pending_ = true;
    // loaded_step_ stays as it is until scene_loaded(). A host at step 3 has 4 pending, and its
    // calls still carry 3 until the new scene is up.
    pending_step_ = loaded_step_ + 1;
    return true;
}

bool NetClient::call(std::string_view view, std::string_view name, Args args) {
    if (!in_room()) {
        log::warning("Network: call " + std::string(name) + " outside a room was not sent");
        return false;
    }
    Call c{std::string(view), std::string(name), std::move(args), role_, true};
    std::string why;
    // Checked here so the caller gets false and nothing goes out; dispatch() skips the check for a
    // local call.
    if (check_ && !check_(c, why)) {
        log::error("Network: call " + c.name + " refused before sending: " + why);
        return false;
    }
    // The copy sent carries the step of the scene that made the call.
    conn_->send(CallOut{loaded_step_, c.view, c.name, c.args});
    // Runs here without waiting for the relay. The frame is sent first, so calls made by the
    // handler go out after this one. The result is true even if no view here handles the call.
    dispatch(c);
    return true;
}

void NetClient::add_listener(NetListener* l) {
    // Adding a listener twice has no effect, so it is told of each event once.
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void NetClient::remove_listener(NetListener* l) { std::erase(listeners_, l); }

template <class F>
void NetClient::notify(F f) {
    // A listener may go (or others come) while it is told.
    auto copy = listeners_;
    // The test below looks in the live list and compares only pointers, so a listener removed
    // during the round is not called even if its object is gone. One added during the round is
    // first told at the next event.
    for (NetListener* l : copy)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) f(*l);
}

void NetClient::clear_room() {
    role_ = Role::None;
    room_code_.clear();
    players_ = 0;
    room_open_ = room_visible_ = false;
    loaded_step_ = 0;
    // Without this, a scene still loading when the room is left would make scene_loaded() send a
    // SceneReady for it.
    load_pending_ = false;
    early_.clear();
}

// Resets everything before the listeners are told, so one of them may call connect() from
// on_disconnected(): the state is already Disconnected and conn_ is free.
void NetClient::closed(Cause cause) {
    bool was_room = in_room();
    conn_.reset();
    clear_room();
    state_ = ClientState::Disconnected;
    lobby_pending_ = random_pending_ = false;
    last_cause_ = cause;
    log::line(std::string("Network: disconnected (") + cause_name(cause) + ")");
    (void)was_room;
    notify([&](NetListener& l) { l.on_disconnected(cause); });
}

void NetClient::frame_begin(Engine& e) {
    engine_ = &e;
    if (!conn_) {
        // A connection that could not even start ends here, on the poll after connect().
        if (state_ == ClientState::Connecting) closed(last_cause_ == Cause::None ? Cause::ConnectTimeout : last_cause_);
        return;
    }
    if (lobby_pending_ && connected()) {
        lobby_pending_ = false;
        notify([](NetListener& l) { l.on_lobby_joined(); });
    }
    if (!conn_) return;
    // poll() returns a vector of its own, so closed() can drop the connection inside the loop
    // without touching what is being read.
    for (auto& in : conn_->poll(poll_wait_ms_)) {
        if (auto* c = std::get_if<Closed>(&in)) {
            closed(c->cause);
            return;
        }
        handle(std::get<Message>(in));
        if (!conn_) return;
    }
}

void NetClient::handle(const Message& m) {
    std::visit(Overload{
                   [&](const Welcome&) {
                       state_ = ClientState::Connected;
                       log::line("Network: connected");
                       notify([](NetListener& l) { l.on_connected(); });
                   },
                   [&](const RoomJoined& j) {
                       state_ = ClientState::InRoom;
                       random_pending_ = false;
                       role_ = j.role;
                       room_code_ = j.code;
                       players_ = j.players;
                       capacity_ = j.capacity;
                       room_open_ = j.open;
                       room_visible_ = j.visible;
                       loaded_step_ = j.step;
                       early_.clear();
                       if (j.step > 0 && engine_ && engine_->scenes().load(j.place)) {
                           // Joined a room past its first scene: load it, then say so.
                           loaded_step_ = j.step - 1;
                           // The current step is set one below the room's, so calls for the scene
                           // being loaded are kept instead of run in the old one. Joining at step
                           // 3 sets loaded_step_ to 2 and pending_step_ to 3.
                           load_pending_ = true;
                           pending_step_ = j.step;
                       }
                       notify([](NetListener& l) { l.on_room_joined(); });
                   },
                   [&](const JoinFailed& f) {
                       bool random = random_pending_;
                       // Copied and cleared before the notice, so a listener can start another
                       // random join from on_join_failed() and have it remembered.
                       random_pending_ = false;
                       log::line(std::string("Network: join refused (") + refusal_name(f.reason) + ")");
                       notify([&](NetListener& l) { l.on_join_failed(f.reason, random); });
                   },
                   [&](const CreateFailed& f) {
                       random_pending_ = false;
                       log::line(std::string("Network: room not created (") + refusal_name(f.reason) + ")");
                       notify([&](NetListener& l) { l.on_create_failed(f.reason); });
                   },
                   [&](const PlayerEntered& p) {
                       players_ = p.players;
                       notify([&](NetListener& l) { l.on_player_entered(p.nickname); });
                   },
                   [&](const PlayerLeft& p) {
                       players_ = p.players;
                       // The relay gives this client's role anew with each departure, so a guest
                       // can become the host here.
                       role_ = p.your_role;
                       notify([&](NetListener& l) { l.on_player_left(p.nickname); });
                   },
                   [&](const RoomState& s) {
                       room_open_ = s.open;
                       room_visible_ = s.visible;
                       players_ = s.players;
                       notify([](NetListener& l) { l.on_room_state(); });
                   },
                   [&](const RoomLeft&) {
                       state_ = ClientState::Connected;
                       clear_room();
                       notify([](NetListener& l) { l.on_left_room(); });
                   },
                   [&](const SceneLoad& s) {
                       // A host has already started the load in load_scene(), so only guests act
                       // on this frame.
                       if (!in_room() || role_ == Role::Host) return;
                       if (!scene_sync_ || !engine_ || !engine_->scenes().load(s.place)) {
                           log::warning("Network: the host's scene " + std::to_string(s.place) + " was not followed");
                           return;
                       }
                       load_pending_ = true;
                       pending_step_ = s.step;
                       // Calls kept for an earlier pending scene carry a step that is no longer
                       // awaited.
                       early_.clear();
                   },
                   [&](const CallIn& c) {
                       if (!in_room()) return;
                       // With step 2 loaded and 3 pending, a call for 3 waits, a call for 2 still
                       // runs in the old scene, and a call for 1 is dropped.
                       if (load_pending_ && c.step == pending_step_) {
                           early_.push_back(c);  // for the scene being built
                           return;
                       }
                       if (c.step != loaded_step_) return;  // a scene this phone has left
                       dispatch(Call{c.view, c.name, c.args, c.sender, false});
                   },
                   [&](const auto&) { log::warning("Network: a client frame from the relay was ignored"); },
               },
               m);
}

void NetClient::dispatch(const Call& c) {
    // A local call has passed the check in call(); one from another player is checked here, and a
    // refusal only drops that call.
    if (!c.local && check_) {
        std::string why;
        if (!check_(c, why)) {
            log::warning("Network: call " + c.name + " dropped: " + why);
            return;
        }
    }
    if (!engine_) return;
    // The first view with the right name and a handler takes the call, and no other view sees it.
    // Returning straight after run() also means the list is not read again once the handler may
    // have changed the scene.
    for (NetView* v : engine_->find_objects_of_type<NetView>(true))
        if (v->view_name == c.view && v->handles(c.name)) {
            v->run(c);
            return;
        }
    log::warning("Network: no view '" + c.view + "' handles " + c.name);
}

void NetClient::scene_loaded(Engine& e) {
    engine_ = &e;
    if (!load_pending_ || !conn_) return;
    load_pending_ = false;
    // Updated before the kept calls run, so anything their handlers send carries the new step.
    loaded_step_ = pending_step_;
    conn_->send(SceneReady{loaded_step_});
    // Moved out first, so a handler that leads to a change of early_ cannot disturb the loop. The
    // calls run in the order they arrived, and the step is compared each time in case a handler
    // has changed it.
    auto early = std::move(early_);
    early_.clear();
    for (auto& c : early)
        if (c.step == loaded_step_) dispatch(Call{c.view, c.name, c.args, c.sender, false});
}

void NetView::on(std::string name, Handler h) { handlers_.emplace_back(std::move(name), std::move(h)); }

bool NetView::handles(std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](auto& p) { return p.first == name; });
}

// If a name was registered twice, the first handler runs. An unknown name does nothing, which is
// why dispatch() asks handles() first.
void NetView::run(const Call& c) const {
    for (auto& [n, h] : handlers_)
        if (n == c.name) return h(c);
}

// The call is addressed by view_name, so the receiving side needs a view with the same name and a
// handler for it.
bool NetView::rpc(std::string_view name, Args args) {
    return NetClient::of(object().engine()).call(view_name, name, std::move(args));
}

// Ownership is not kept per view: the host owns every view, a guest none, and without a client the
// answer is false.
bool NetView::is_mine() const {
    auto* c = NetClient::find(object().engine());
    return c && c->is_host();
}

NetClient& NetListenerComponent::net() const { return NetClient::of(object().engine()); }

void NetListenerComponent::on_enable() {
    net().add_listener(this);
    // Remembered so that on_disable() and the destructor remove the listener only if it was added.
    registered_ = true;
}

void NetListenerComponent::on_disable() {
    if (registered_) net().remove_listener(this);
    registered_ = false;
}

NetListenerComponent::~NetListenerComponent() {
    // Covers an object destroyed while still registered, since the client would otherwise keep a
    // dangling pointer. It uses find() because of() would create a client where there is none.
    if (registered_ && Engine::has_current())
        if (auto* c = NetClient::find(Engine::current())) c->remove_listener(this);
}

}  // namespace engine::net
