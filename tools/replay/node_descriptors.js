// The replay driver's files under Node, read and written on the process's
// real descriptors: read at the descriptor's own position, so that pipes,
// FIFOs, sockets and terminals read as the system reads them, and named by
// the bytes the driver was given. Each call returns a count or a negated
// errno.
mergeInto(LibraryManager.library, {
  $novaferryErrno__deps: ['$ERRNO_CODES'],
  $novaferryErrno: function(error) {
    return -((error && ERRNO_CODES[error.code]) || ERRNO_CODES.EIO);
  },

  // The arguments after the script's name as bytes: Node hands them over as
  // UTF-8 text, which loses a name in any other encoding. Linux keeps the
  // bytes; where they cannot be had, or do not match, the text is used.
  $novaferryArguments: function() {
    var given = process.argv.slice(2);
    try {
      var line = require('fs').readFileSync('/proc/self/cmdline');
      var words = [];
      for (var start = 0, end; (end = line.indexOf(0, start)) >= 0; start = end + 1) {
        words.push(line.subarray(start, end));
      }
      words = words.slice(words.length - given.length);
      if (words.length === given.length &&
          words.every(function(word, i) { return word.toString() === given[i]; })) {
        return words;
      }
    } catch (error) {
    }
    return given.map(function(text) { return Buffer.from(text); });
  },

  novaferry_node_argument_size__deps: ['$novaferryArguments'],
  novaferry_node_argument_size: function(index) {
    if (!novaferryArguments.bytes) novaferryArguments.bytes = novaferryArguments();
    var word = novaferryArguments.bytes[index];
    return word ? word.length : -1;
  },

  novaferry_node_argument__deps: ['$novaferryArguments'],
  novaferry_node_argument: function(index, buffer) {
    HEAPU8.set(novaferryArguments.bytes[index], buffer);
  },

  novaferry_node_open__deps: ['$novaferryErrno'],
  novaferry_node_open: function(path, length) {
    try {
      return require('fs').openSync(Buffer.from(HEAPU8.slice(path, path + length)), 'r');
    } catch (error) {
      return novaferryErrno(error);
    }
  },

  novaferry_node_read__deps: ['$novaferryErrno'],
  novaferry_node_read: function(fd, buffer, size) {
    if (fd < 0) return -ERRNO_CODES.EBADF;
    try {
      return require('fs').readSync(fd, HEAPU8, buffer, size, null);
    } catch (error) {
      return novaferryErrno(error);
    }
  },

  novaferry_node_write__deps: ['$novaferryErrno'],
  novaferry_node_write: function(fd, buffer, size) {
    if (fd < 0) return -ERRNO_CODES.EBADF;
    try {
      return require('fs').writeSync(fd, HEAPU8, buffer, size, null);
    } catch (error) {
      return novaferryErrno(error);
    }
  },
});
