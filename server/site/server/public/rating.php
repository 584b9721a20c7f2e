<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Rating - Morvanti Games</title></head>
<body>
<h1>Rating</h1>
<p>Every player starts at the same rating on this server.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
