// The page's side of the program, run before main: where the data package mounts, the save
// folder kept in IndexedDB, and the hook each finished save calls.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.GYREBOUND_ASSETS = '/gyrebound/data';
  ENV.GB_FONT_DIR = '/gyrebound/data/fonts';
  var dir = Module.gbSaveDir;
  if (!dir) return;
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  // main waits until the saved files are back (or the browser refused them).
  addRunDependency('gb-saves');
  var settled = false;
  var settle = function (err) {
    if (settled) return;
    settled = true;
    Module.gbStorageOk = !err;
    if (err && Module.gbNotice)
      Module.gbNotice('This browser keeps no data for this page: progress lasts until it closes.');
    removeRunDependency('gb-saves');
  };
  setTimeout(function () { settle(new Error('no answer from IndexedDB')); }, 5000);
  Promise.resolve(Module.gbSaveDatabase).then(function (opened) {
    // The page opened the database already (loader.js): the file system takes it as its own.
    if (opened && !IDBFS.dbs[dir]) IDBFS.dbs[dir] = opened.db;
    // A database made just now has no saves to read back: the first visit waits for none.
    if (opened && opened.created) return settle(null);
    try {
      FS.syncfs(true, settle);
    } catch (e) {
      settle(e);
    }
  });
});

// The level layouts come packed in one file (web/pack-levels.js), as making two hundred files
// before the first frame would delay it; the program unpacks them into the levels folder once
// the title shows, before any later frame can load a level. Afterwards the pack is dropped.
Module.gbUnpackLevels = function () {
  var pack = '/gyrebound/levels.pack';
  try {
    var bytes = FS.readFile(pack);
    var end = bytes.indexOf(10);
    var files = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
    var at = end + 1;
    files.forEach(function (file) {
      var path = '/gyrebound/data/levels/' + file[0];
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(at, at + file[1]));
      at += file[1];
    });
    if (at !== bytes.length) throw new Error('the pack ends ' + (bytes.length - at) + ' bytes late');
    FS.unlink(pack);
  } catch (e) {
    console.error('gyrebound: the level layouts could not be unpacked: ' + e);
  }
};

// A copy under way when another save finishes is followed by one more, so the last save is
// always the one kept.
var gbSyncing = false, gbSyncAgain = false;
Module.gbPersist = function () {
  if (!Module.gbStorageOk) return;
  if (gbSyncing) {
    gbSyncAgain = true;
    return;
  }
  gbSyncing = true;
  FS.syncfs(false, function (err) {
    gbSyncing = false;
    if (err) console.warn('gyrebound: saving to IndexedDB failed: ' + err);
    if (gbSyncAgain) {
      gbSyncAgain = false;
      Module.gbPersist();
    } else if (Module.gbSaved) {
      Module.gbSaved();
    }
  });
};

// Drawing into a picture's texture begins with asking whether its framebuffer is complete, and
// in a browser that question waits until the GPU has done all the drawing queued before it.
// WebGL promises that a framebuffer whose only attachment is a colour texture of RGBA bytes (as
// every texture the renderer draws into) is complete, so for one of those the answer is given
// without asking. A framebuffer asked about once with any other texture keeps its answer until
// some texture or framebuffer is made again or removed. Anything the renderer is not known to do
// (renderbuffers, other attachments, a read framebuffer) turns the answering off for good.
// Called once the renderer has made its WebGL context (GLctx).
Module.gbKeepFramebufferAnswers = function () {
  var gl = typeof GLctx !== 'undefined' && GLctx;
  if (!gl) return;  // no WebGL: the software renderer draws
  var bound = gl.getParameter(gl.FRAMEBUFFER_BINDING);  // null: the canvas
  var unit = gl.getParameter(gl.ACTIVE_TEXTURE);
  var units = {};            // texture unit -> the texture bound to its TEXTURE_2D
  units[unit] = gl.getParameter(gl.TEXTURE_BINDING_2D);
  var rgba = new Set();      // textures whose image is RGBA bytes of a size above 0
  var attached = new Map();  // framebuffer -> its colour texture
  var complete = new Map();  // framebuffer -> the other textures it was found complete with
  var off = false;
  var after = function (name, then) {
    var call = gl[name];
    if (!call) return;
    gl[name] = function () {
      var result = call.apply(gl, arguments);
      then.apply(null, arguments);
      return result;
    };
  };
  var stop = function () { off = true; };
  var remade = function () {
    rgba.delete(units[unit]);
    complete.clear();
  };
  after('activeTexture', function (u) { unit = u; });
  after('bindTexture', function (target, texture) {
    if (target === gl.TEXTURE_2D) units[unit] = texture;
  });
  after('texImage2D', function (target, level, internal, width, height, border, format, type) {
    if (target !== gl.TEXTURE_2D || level !== 0) return;
    remade();
    if (arguments.length >= 9 && internal === gl.RGBA && format === gl.RGBA &&
        type === gl.UNSIGNED_BYTE && width > 0 && height > 0 && units[unit])
      rgba.add(units[unit]);
  });
  ['texStorage2D', 'copyTexImage2D', 'compressedTexImage2D'].forEach(function (name) {
    after(name, remade);
  });
  after('deleteTexture', function (texture) {
    rgba.delete(texture);
    complete.clear();
  });
  after('deleteFramebuffer', function (fb) {
    attached.delete(fb);
    complete.delete(fb);
  });
  after('bindFramebuffer', function (target, fb) {
    if (target === gl.FRAMEBUFFER) bound = fb;
    else stop();
  });
  after('framebufferTexture2D', function (target, attachment, textarget, texture, level) {
    if (target !== gl.FRAMEBUFFER || attachment !== gl.COLOR_ATTACHMENT0 || level !== 0 ||
        textarget !== gl.TEXTURE_2D || !bound) return stop();
    attached.set(bound, texture);
  });
  ['framebufferRenderbuffer', 'renderbufferStorage', 'framebufferTextureLayer'].forEach(
    function (name) { after(name, stop); });
  var check = gl.checkFramebufferStatus;
  gl.checkFramebufferStatus = function (target) {
    var texture = bound && attached.get(bound);
    if (off || target !== gl.FRAMEBUFFER || !texture || gl.isContextLost())
      return check.call(gl, target);
    if (rgba.has(texture)) return gl.FRAMEBUFFER_COMPLETE;
    var known = complete.get(bound);
    if (known && known.has(texture)) return gl.FRAMEBUFFER_COMPLETE;
    var status = check.call(gl, target);
    if (status === gl.FRAMEBUFFER_COMPLETE) {
      if (!known) complete.set(bound, (known = new Set()));
      known.add(texture);
    }
    return status;
  };
};

// Asking whether a shader compiled or a program linked waits until the GPU process has done it,
// and the renderer asks of each of its shaders as it starts and of each program as it first
// draws with it. Its shaders are fixed and are known to build in WebGL, so the page answers yes
// at once and the building goes on beside the program's own work; the true answers are asked
// for a moment later, when they no longer hold anything up, and any failure is reported. A
// shader is compiled only once a program takes it: the renderer makes one for every kind of
// picture it can draw (video formats among them), and the title uses a few. A
// shader that requires an extension the context lacks fails for certain and is answered no
// (the renderer leaves out what it draws); one using extensions the context has is asked
// about. Called before the renderer starts.
Module.gbAnswerShaderChecks = function () {
  if (Module.gbShaderChecksAnswered) return;  // the prototypes are wrapped once
  Module.gbShaderChecksAnswered = true;
  var kinds = [typeof WebGLRenderingContext !== 'undefined' && WebGLRenderingContext,
               typeof WebGL2RenderingContext !== 'undefined' && WebGL2RenderingContext];
  var COMPILE_STATUS = 0x8B81, LINK_STATUS = 0x8B82;
  var unasked = [];  // [gl, program] pairs answered yes without asking
  var pending = false;
  var ask = function () {
    pending = false;
    unasked.splice(0).forEach(function (entry) {
      var gl = entry[0], program = entry[1];
      if (gl.isContextLost() || !gl.isProgram(program)) return;
      if (gl.getProgramParameter(program, LINK_STATUS)) return;
      var logs = [gl.getProgramInfoLog(program)];
      (gl.getAttachedShaders(program) || []).forEach(function (shader) {
        logs.push(gl.getShaderInfoLog(shader));
      });
      console.error('gyrebound: a shader program of the renderer failed to build, so what it ' +
                    'draws is missing: ' + logs.filter(Boolean).join(' / '));
    });
  };
  kinds.forEach(function (Kind) {
    if (!Kind) return;
    var P = Kind.prototype;
    var shaderParameter = P.getShaderParameter, programParameter = P.getProgramParameter;
    var shaderSource = P.shaderSource;
    var extensions = new WeakMap();  // shader -> 'lacking' or 'present'
    var uncompiled = new WeakSet();  // shaders whose compiling waits for a program to take them
    var compileShader = P.compileShader, attachShader = P.attachShader;
    P.compileShader = function (shader) {
      var uses = extensions.get(shader);
      if (uses === 'lacking') return;  // it would only fail
      if (uses === 'present' || this.isContextLost()) return compileShader.apply(this, arguments);
      uncompiled.add(shader);
    };
    P.attachShader = function (program, shader) {
      if (uncompiled.has(shader)) {
        uncompiled.delete(shader);
        compileShader.call(this, shader);
      }
      return attachShader.apply(this, arguments);
    };
    P.shaderSource = function (shader, source) {
      extensions.delete(shader);
      uncompiled.delete(shader);
      var supported = this.getSupportedExtensions() || [];
      var wanted = /#extension\s+GL_(\w+)\s*:\s*(\w+)/g;
      for (var m; (m = wanted.exec(source));) {
        if (m[2] === 'require' && supported.indexOf(m[1]) < 0) {
          extensions.set(shader, 'lacking');
          break;
        }
        extensions.set(shader, 'present');
      }
      return shaderSource.apply(this, arguments);
    };
    P.getShaderParameter = function (shader, name) {
      if (name !== COMPILE_STATUS || this.isContextLost())
        return shaderParameter.apply(this, arguments);
      var uses = extensions.get(shader);
      if (uses === 'lacking') return false;
      if (uses === 'present') return shaderParameter.apply(this, arguments);
      // A shader that failed to compile fails its program's link, which is checked later.
      return true;
    };
    P.getProgramParameter = function (program, name) {
      if (name !== LINK_STATUS || this.isContextLost())
        return programParameter.apply(this, arguments);
      unasked.push([this, program]);
      if (!pending) {
        pending = true;
        setTimeout(ask, 1000);
      }
      return true;
    };
  });
};
