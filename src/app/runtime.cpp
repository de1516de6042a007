/*
 * Builds the app's services, screens and games on top of App, and takes them down again.
 * Construction follows the order of the members in the class, so frontend exists before net, web,
 * downloader and signIn take it, and games comes last. On the way out the destructor body closes
 * the scene while every member still lives; then games is destroyed, sweeper_ sweeps the stage,
 * and the others follow in reverse order.
 */
#include "app/runtime.h"

#include "app/app.h"
#include "views/screens.h"

namespace pemo {

// context binds references to members that are not yet built, which is sound as long as no one
// reads through them too early. For example, frontend can reach games through it, but games is the
// last to be built.
Runtime::Runtime(App& app)
    : context{
          .log = app.log,
          .clock = app.clock,
          .random = app.random,
          .files = app.files,
          .store = app.store,
          .http = *app.http,
          .host = app.host,
          .stage = app.stage,
          .settings = app.settings,
          .tables = tables,
          .texts = texts,
          .time = time,
          .events = events,
          .messages = messages,
          .net = net,
          .web = web,
          .downloader = downloader,
          .user = user,
          .signIn = signIn,
          .audio = audio,
          .updates = app.updates(),
          .ui = ui,
          .globalUi = globalUi,
          .boxes = boxes,
          .busy = busy,
          .notice = notice,
          .games = games,
          .app = controller,
      },
      tables(app.files),
      texts(app.files, app.log),
      events(app.log),
      messages(app.log, events),
      user(app.files.writableDir()),
      time(app.clock, [this] { return user.getUserData().def_time; }),
      audio(*app.audioDevice, app.store, events, app.files, app.log),
      servers(app.settings, app.store, app.log),
      ui(context, screens),
      globalUi(context, screens),
      boxes(app.stage, tables, [&app] { return app.isPortrait(); }),
      busy(app.stage),
      notice(context),
      frontend(context),
      net({app.log, app.stage.scheduler(), app.network, app.settings, texts, app.host, events, messages, servers, user, frontend}),
      web(*app.http, cookies, events, frontend, app.log),
      downloader(*app.http, cookies, app.files, frontend, app.stage.scheduler()),
      signIn({app.settings, texts, app.random, app.host, events, messages, net, servers, user, frontend}),
      hostEvents(app.hostCallbacks, events, app.log, [this](auto step) { net.addNetConnectCallback(std::move(step)); }),
      controller(context, app.hostCallbacks, [&app] { app.exit(); }),
      globalEvents(context, servers),
      sweeper_{app.stage},
      games(context) {
  registerScreens(screens);
  audio.instance();
  // The stage belongs to App rather than to this object, so the callback is tied to the audio that
  // it plays through.
  app.stage.setClickSound(whileAlive(audio, [this] { audio.playEffect("res/sound/sound_click"); }));
}

Runtime::~Runtime() { context.stage.replaceScene(); }

Runtime::Sweeper::~Sweeper() { stage.sweep(); }

}  // namespace pemo
