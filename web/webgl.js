// Calls from the program into WebGL that the browser answers better than emscripten's own.
mergeInto(LibraryManager.library, {
  // SDL asks whether a picture texture is complete as a drawing target every time it switches
  // drawing to it. In the browser that question waits until the GPU has done everything asked
  // of it so far: a stall of up to a frame's drawing, several times a second in a busy level. A
  // framebuffer holding a texture it was found complete with is complete still (SDL's target
  // textures are RGBA, made once at their size; SDL shares a framebuffer among targets of one
  // size), so those answers are kept.
  emscripten_glCheckFramebufferStatus__deps: ['$GL'],
  emscripten_glCheckFramebufferStatus__sig: 'ii',
  emscripten_glCheckFramebufferStatus: function (target) {
    var framebuffer = GLctx.getParameter(0x8CA6 /* FRAMEBUFFER_BINDING */);
    var texture = framebuffer && GLctx.getFramebufferAttachmentParameter(
        target, 0x8CE0 /* COLOR_ATTACHMENT0 */, 0x8CD1 /* ATTACHMENT_OBJECT_NAME */);
    var complete = framebuffer && (framebuffer.gbCompleteWith = framebuffer.gbCompleteWith ||
                                                                new WeakSet());
    if (texture && complete.has(texture)) return 0x8CD5 /* FRAMEBUFFER_COMPLETE */;
    var status = GLctx.checkFramebufferStatus(target);
    if (texture && status === 0x8CD5) complete.add(texture);
    return status;
  },
});
